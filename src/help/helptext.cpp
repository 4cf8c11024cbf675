/*
 * Builds the help text from four fixed ASCII paragraphs joined by "\r\r", which gives three
 * separators and no line end after the last paragraph. The Help window turns each CR into a line
 * break, so the separators appear as one blank line between paragraphs; when printing, wrap treats
 * each CR as a paragraph end, giving the same blank line, and it drops trailing spaces such as the
 * one that ends the second paragraph.
 */
#include "helptext.h"

#include <QStringList>

QString helpText()
{
    static const char *const paragraphs[] = {
        "Quillora was developed as a fun way to learn some interesting quotes.",
        ("A Maintenance window is used to manage the quotes used in the game.  You can use "
         "the default set of quotes, add your favorite quotes, remove quotes you dislike or "
         "you can build your own set of quotes.  Double-click on a cell to change "
         "information.  There are buttons to add and delete rows, clear the table, etc.  "
         "Updated information is saved between sessions. "),
        ("When you click on the \"Start Test\" button, a quote is selected at random from the "
         "Maintenance window information and displayed.  Select an author from the drop-down "
         "menu (click on the control's down arrow to see ten choices) and click on the \"My "
         "Answer\" button.  If your answer is correct, you will be awarded five points and the "
         "next quote will be displayed automatically after one second.  If your answer is "
         "incorrect, you will be penalized one point and the correct answer will be "
         "displayed.  Click on the \"Next\" button to continue the test.  The test is twenty "
         "quotes.  At the end of the test, your score is compared to the scores in the High "
         "Scores windows.  If your score is above zero and in the top ten scores, your name "
         "and score are added to the High Scores table.  You can change a name by "
         "double-clicking on the name, retyping the name and pressing the \"Return\" key.  High "
         "Scores information is saved between sessions.  If you decide to clear High Scores, "
         "you are asked to verify that this was intentional."),
        ("Sound is supported.  You can turn sound on/off using the \"Sound\" menu item.  Your "
         "sound setting is saved between sessions."),
    };
    QStringList text;
    for (const char *p : paragraphs)
        text << QString::fromLatin1(p);
    // Paragraphs are separated by two carriage returns; nothing follows the last.
    return text.join(QStringLiteral("\r\r"));
}

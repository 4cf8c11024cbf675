/*
 * Builds the small fixed window that takes a name after a qualifying result and records it in the
 * high-score table. offer() stores the points and brings the window forward. Enter_Action() saves
 * the name in the App's state, inserts it with those points, and shows the high scores.
 * Enter_Action() then clears the new-high-score and answer-given flags and hides the test-over
 * label. The name field starts with the last name kept in the state, so a returning player can
 * press Enter at once.
 */
#include "congratulations.h"

#include "app/app.h"
#include "platform/controls.h"
#include "platform/defaultbutton.h"
#include "platform/fonts.h"
#include "quiz/window1.h"
#include "scores/highscoretable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

Congratulations::Congratulations(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Congratulations"));
    setWindowTitle(tr("Congratulations!"));
    setUpFixedWindow(this, 358, 95);
    const QFont bold = arialFont(12, true);

    makeLabel(this, "StaticText1", {20, 20, 318, 20},
              tr("Congratulations!  Your score is in the top ten."), bold, Qt::AlignHCenter);
    QLabel *nameLabel = makeLabel(this, "StaticText2", {40, 55, 47, 20}, tr("Name:"), bold);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NameField"));
    m_name->setGeometry(86, 55, 100, 22);
    m_name->setFont(arialFont(12, false));
    // Ten places, each a letter, a digit or a space.
    m_name->setMaxLength(10);
    // The validator rejects any keystroke that would leave a character other than a letter, a
    // digit or a space. The length limit and the regex cap both keep the name to ten.
    m_name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\p{L}\\p{N} ]{0,10}")), m_name));
    nameLabel->setBuddy(m_name);
    m_enter = makeButton(this, "Enter", {234, 55, 80, 20}, tr("Enter"), arialFont(12, false));

    // Enter is the default button only while the field holds text, so an empty name does not make
    // Enter default.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_enter->setDefault(!text.isEmpty()); });
    connect(m_enter, &QPushButton::clicked, this, &Congratulations::Enter_Action);
    DefaultButtonKeys::install(this);
    // Set after the textChanged connection so that a stored non-empty name also makes Enter the
    // default button straight away.
    m_name->setText(m_app.state().Name);
}

void Congratulations::offer(qint32 points)
{
    // The result recorded is the one that qualified, even if another test
    // has begun before Enter is pressed.
    m_points = points;
    // A fixed screen position, not one relative to the main window.
    move(600, 70);
    show();
    raise();
    activateWindow();
    m_name->setFocus();
}

void Congratulations::Enter_Action()
{
    Module1 &m = m_app.state();
    // Kept in the state so the next offer's field, filled from it at construction, shows this
    // name.
    m.Name = m_name->text();
    hide();
    // Uses the points saved by offer(), not the current game score.
    m_app.highScores().insert(m.Name, m_points);
    m_app.showHighScores();
    m.NewHighScoreFlag = false;
    m.AnswerGivenFlag = false;
    m_app.window1()->setTestOverVisible(false);
}

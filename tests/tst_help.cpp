/*
 * Checks the help text's wording, the wrapping and page breaking used to print it, and how App
 * opens, resets, prints and closes the Help window. Pagination cases are measured with HelpPages'
 * body font, so the expected page counts follow from BlockHeight divided by the font's line
 * spacing rather than from fixed numbers. Window tests give each App its own temporary folder.
 * Printing tests install ScriptedDialogs, which set the print target to a file path, then read the
 * resulting PDF with pdfinfo and pdftotext, skipping when those tools are absent. Both the printed
 * and the cancelled path close the Help window.
 */
#include "app/app.h"
#include "help/help.h"
#include "help/helppages.h"
#include "help/helptext.h"
#include "scripteddialogs.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Waits up to 30 seconds and returns only standard output as UTF-8; a program that cannot start
// yields an empty string, so the caller's checks fail instead of crashing.
static QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void theText();
    void pagination_data();
    void pagination();
    void longWordIsCut();
    void oneWindowStartingFresh();
    void printToPdf();
    void cancelStillCloses();
};

void TestHelp::theText()
{
    const QString text = helpText();
    // Paragraphs are split on a double CR, and exactly four are expected.
    const QStringList paragraphs = text.split(u"\r\r"_qs);
    QCOMPARE(paragraphs.size(), 4);
    // Line breaks are CR only: no LF anywhere and no CR at the very end.
    QVERIFY(!text.contains(u'\n') && !text.endsWith(u'\r'));
    QCOMPARE(paragraphs[0],
             u"Quillora was developed as a fun way to learn some interesting quotes."_qs);
    QVERIFY(paragraphs[1].endsWith(u"between sessions. "_qs));
    QVERIFY(paragraphs[2].contains(u"When you click on the \"Start Test\" button, a quote"_qs));
    QVERIFY(paragraphs[2].endsWith(u"this was intentional."_qs));
    QCOMPARE(paragraphs[3],
             u"Sound is supported.  You can turn sound on/off using the \"Sound\" "
             "menu item.  Your sound setting is saved between sessions."_qs);
    // Sentences are separated by two spaces.
    QCOMPARE(text.count(QRegularExpression(u"\\.  [A-Z]"_qs)), 16);
    // A period with one space and then a capital must not occur, so each of the 16 sentence breaks
    // counted above uses two spaces.
    QVERIFY(!text.contains(QRegularExpression(u"\\. [A-Z]"_qs)));
}

void TestHelp::pagination_data()
{
    const QFontMetricsF m(HelpPages::bodyFont());
    // Only whole lines fit on a page, so the division is truncated: a BlockHeight of 600 with a
    // spacing of 16.5 gives 36 lines per page.
    const int perPage = int(HelpPages::BlockHeight / m.lineSpacing());
    // A text of n short lines (paragraphs of one word).
    auto lines = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << u"line%1"_qs.arg(i);
        return l.join(u'\n');
    };
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("linesOnLast");
    // Even empty text yields one page, holding no lines.
    QTest::addRow("empty") << QString() << 1 << 0;
    QTest::addRow("one block") << u"A few words."_qs << 1 << 1;
    QTest::addRow("exactly one block") << lines(perPage) << 1 << perPage;
    // One line past a full block spills onto a second page that carries just that line.
    QTest::addRow("one line more") << lines(perPage + 1) << 2 << 1;
    QTest::addRow("three blocks") << lines(2 * perPage + 5) << 3 << 5;
    QTest::addRow("ends at the bottom of a block") << lines(3 * perPage) << 3 << perPage;
    // Blank lines take space: "a", an empty line and "b" make three lines.
    QTest::addRow("blank lines count") << u"a\r\rb"_qs << 1 << 3;
}

void TestHelp::pagination()
{
    QFETCH(QString, text);
    QFETCH(int, pages);
    QFETCH(int, linesOnLast);
    const QFontMetricsF m(HelpPages::bodyFont());
    const QList<QStringList> result = HelpPages::paginate(text, m);
    QCOMPARE(result.size(), pages);
    QCOMPARE(result.last().size(), linesOnLast);
    // No page may hold more lines than fit in BlockHeight.
    for (const QStringList &page : result)
        QVERIFY(page.size() * m.lineSpacing() <= HelpPages::BlockHeight);
}

void TestHelp::longWordIsCut()
{
    const QFontMetricsF m(HelpPages::bodyFont());
    // A 200-character word is wider than WrapWidth, so it must be cut across lines; the count of
    // 'w' proves that no characters are lost in the cut.
    const QString word(200, u'w');
    const QStringList lines = HelpPages::wrap(u"short "_qs + word + u" end"_qs, m);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.first(), u"short"_qs);
    QCOMPARE(lines.join(QString()).count(u'w'), 200);
    for (const QString &l : lines)
        QVERIFY(m.horizontalAdvance(l) <= HelpPages::WrapWidth);
    // Words are kept whole where they fit: the help text's lines join back.
    const QStringList help = HelpPages::wrap(helpText(), m);
    // Joining the wrapped lines with spaces restores the help text with its CRs turned into
    // spaces, so wrap split none of its words.
    QCOMPARE(help.join(u' ').simplified(), QString(helpText()).replace(u'\r', u' ').simplified());
}

void TestHelp::oneWindowStartingFresh()
{
    QTemporaryDir dir;
    App app(dir.path());
    app.showHelp();
    Help *first = app.help();
    // The window is moved, then shown again: the same instance must come back at 50,70.
    first->move(300, 300);
    app.showHelp();
    QCOMPARE(app.help(), first);
    QCOMPARE(first->pos(), QPoint(50, 70));
    QVERIFY(first->TextArea1()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
    // Text typed here must not survive a close; the window reopened afterwards shows the stock
    // text with CR turned into LF.
    first->TextArea1()->setPlainText(u"typed over"_qs);
    first->close();
    // QTRY_VERIFY processes events until app.help() returns null after the close.
    QTRY_VERIFY(!app.help());
    app.showHelp();
    QCOMPARE(app.help()->text(), QString(helpText()).replace(u'\r', u'\n'));
}

void TestHelp::printToPdf()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    App app(dir.path());
    auto d = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *dialogs = d.get();
    app.setDialogs(std::move(d));

    // From the main window with no Help window open: the full text.
    dialogs->printTo = dir.filePath(u"help.pdf"_qs);
    // With no window passed, the stock help text is printed, and afterwards no Help window is
    // left.
    app.printHelp(nullptr);
    QTRY_VERIFY(!app.help());
    const QString info = run(u"pdfinfo"_qs, {dialogs->printTo});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_qs)), qPrintable(info));
    const QString text = run(u"pdftotext"_qs, {u"-layout"_qs, dialogs->printTo, u"-"_qs});
    QVERIFY(text.contains(u"page 1"_qs));
    // Everything before the "page 1" stamp must equal the help text once whitespace is collapsed.
    QCOMPARE(text.simplified().remove(QRegularExpression(u"page 1.*$"_qs)).trimmed(),
             QString(helpText()).replace(u'\r', u' ').simplified());

    // Text typed into the open window is printed: here enough for three pages.
    app.showHelp();
    QStringList many;
    for (int i = 0; i < 150; ++i)
        many << u"Line number %1 of a long help."_qs.arg(i);
    // 150 LF-separated lines in the open window are what get printed, and they fill three pages.
    app.help()->TextArea1()->setPlainText(many.join(u'\n'));
    dialogs->printTo = dir.filePath(u"long.pdf"_qs);
    app.printHelp(app.help());
    QTRY_VERIFY(!app.help());
    QVERIFY(
        run(u"pdfinfo"_qs, {dialogs->printTo}).contains(QRegularExpression(u"Pages:\\s+3\\n"_qs)));
    QStringList stamps;
    for (int page = 1; page <= 3; ++page) {
        const QString p = run(u"pdftotext"_qs,
                              {u"-layout"_qs, u"-f"_qs, QString::number(page), u"-l"_qs,
                               QString::number(page), dialogs->printTo, u"-"_qs});
        QVERIFY2(p.contains(u"page %1"_qs.arg(page)), qPrintable(p));
        // The text after "page N" is the stamp; it must be identical on all three pages and
        // contain a comma followed by a space.
        const QRegularExpressionMatch m
            = QRegularExpression(u"page %1\\s+(.+)"_qs.arg(page)).match(p);
        QVERIFY(m.hasMatch());
        stamps << m.captured(1).trimmed();
    }
    QCOMPARE(stamps.at(0), stamps.at(1));
    QCOMPARE(stamps.at(1), stamps.at(2));
    QVERIFY(stamps.at(0).contains(u", "_qs));
    const QString all = run(u"pdftotext"_qs, {dialogs->printTo, u"-"_qs});
    // The lines keep their order across the pages.
    QVERIFY(all.indexOf(u"Line number 0 "_qs) < all.indexOf(u"Line number 149 "_qs));
    for (int i = 0; i < 150; ++i)
        QVERIFY(all.contains(u"Line number %1 of a long help."_qs.arg(i)));
}

void TestHelp::cancelStillCloses()
{
    QTemporaryDir dir;
    App app(dir.path());
    auto d = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *dialogs = d.get();
    app.setDialogs(std::move(d));
    app.showHelp();
    app.printHelp(app.help());
    // printTo is left unset here; the print dialog is asked for exactly once, and the window
    // closes all the same.
    QCOMPARE(dialogs->printAsked, 1);
    QTRY_VERIFY(!app.help());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"

// The maintenance window through its real widgets and real keys.
#include "app/app.h"
#include "library/maintenance.h"
#include "library/quotetable.h"
#include "quiz/window1.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Builds an App in a temporary folder with ScriptedDialogs in place, so message boxes and file
// pickers answer from its fields. It then starts the app, shows Maintenance and makes it the
// active window, in that order, so that clicks and keys reach its widgets.
struct Fixture
{
    QTemporaryDir dir;
    App app {dir.path()};
    ScriptedDialogs *dialogs;
    Maintenance *m;
    // This is what the left-Shift probe reports, so a test decides whether left Shift counts as
    // held without a real keyboard.
    bool leftShift = false;

    Fixture()
    {
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        app.setDialogs(std::move(d));
        app.start();
        m = app.maintenance();
        m->setLeftShiftProbe([this] { return leftShift; });
        app.showMaintenance();
        // Making the window active lets focusWidget and key clicks resolve inside it.
        QApplication::setActiveWindow(m);
    }
    QuoteTable &table() { return app.quoteTable(); }
    template<typename T> T *child(const char *name)
    {
        return m->findChild<T *>(QLatin1String(name));
    }
    QString count() { return child<QLabel>("NumRows")->text(); }
    void setRows(const QList<QPair<QString, QString>> &rows)
    {
        QuoteStore s;
        for (const auto &r : rows)
            s.append(r.first, r.second);
        // The whole table is replaced in one step with the given author and quote pairs.
        table().replaceAll(s);
    }
    void clickRow(int row)
    {
        QTableView *list = m->list();
        // Clicks the center of the row's author cell in viewport coordinates, as a user would, so
        // the selection and the default button update.
        const QRect cell = list->visualRect(table().index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void pressReturn()
    {
        QWidget *focus = QApplication::focusWidget();
        // Return goes to the focused widget, or to the window when nothing has focus, so
        // default-button handling runs as it does for a real key.
        QTest::keyClick(focus ? focus : m, Qt::Key_Return);
    }
};

class TestMaintenance : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void addRowWithReturn();
    void addRowSortsByQuoteWithLeftShift();
    void emptyAuthorAddsNothing();
    void quoteFieldTakesSeventyFive();
    void clickThenReturnDeletes();
    void returnWhileEditingCommitsOnly();
    void clearAndDefaults();
    void saveThenLoad();
    void unreadableFileKeepsTable();
    void tooFewQuotesOpensItModally();
};

void TestMaintenance::layout()
{
    Fixture f;
    QCOMPARE(f.m->windowTitle(), u"Quote Maintenance"_qs);
    QVERIFY(!(f.m->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.m->y(), 70);
    // The list's geometry is exact, and its header is hidden.
    QCOMPARE(f.m->list()->geometry(), QRect(18, 36, 550, 169));
    QVERIFY(!f.m->list()->horizontalHeader()->isVisible());
    for (const char *name : {"LoadFile", "SaveFile", "SortTable"}) {
        auto *b = f.child<QPushButton>(name);
        // Each file button lies inside the window's rect.
        QVERIFY2(f.m->rect().contains(b->geometry()), name); // reachable, not below the edge
    }
    QCOMPARE(f.count(), u"124"_qs);
    // Neither button is the default at rest; the tests below show which one becomes the default
    // after typing or clicking a row.
    QVERIFY(!f.child<QPushButton>("AddRow")->isDefault());
    QVERIFY(!f.child<QPushButton>("DeleteRow")->isDefault());
}

void TestMaintenance::addRowWithReturn()
{
    Fixture f;
    f.setRows({{"b", "2"}, {"c", "3"}});
    auto *author = f.child<QLineEdit>("NewState");
    auto *quote = f.child<QLineEdit>("NewCapital");
    quote->setText(u"one"_qs);
    author->setFocus();
    // Typing into the author field makes Add the default, so Return adds the row.
    QTest::keyClicks(author, u"A"_qs);
    QVERIFY(f.child<QPushButton>("AddRow")->isDefault());
    f.pressReturn();
    QCOMPARE(f.table().rowCount(), 3);
    QCOMPARE(f.table().author(0), u"A"_qs); // sorted by author, case ignored
    QCOMPARE(f.table().quote(0), u"one"_qs);
    QVERIFY(author->text().isEmpty() && quote->text().isEmpty());
    // After an add, both fields are cleared and focus returns to the author field, ready for the
    // next entry.
    QCOMPARE(QApplication::focusWidget(), author);
    QCOMPARE(f.count(), u"3"_qs);
    QVERIFY(!f.child<QPushButton>("AddRow")->isDefault());
    // The same row again is added again.
    QTest::keyClicks(author, u"A"_qs);
    quote->setText(u"one"_qs);
    f.pressReturn();
    // Duplicates are allowed: the second "A" lands at index 1, after the first.
    QCOMPARE(f.table().rowCount(), 4);
    QCOMPARE(f.table().author(1), u"A"_qs);
}

void TestMaintenance::addRowSortsByQuoteWithLeftShift()
{
    Fixture f;
    f.setRows({{"a", "z"}, {"b", "y"}});
    // With left Shift reported as held, Add sorts by quote, giving x, y, z.
    f.leftShift = true;
    f.child<QLineEdit>("NewState")->setText(u"c"_qs);
    f.child<QLineEdit>("NewCapital")->setText(u"x"_qs);
    f.child<QPushButton>("AddRow")->click();
    QCOMPARE(f.table().quote(0), u"x"_qs);
    QCOMPARE(f.table().quote(2), u"z"_qs);
}

void TestMaintenance::emptyAuthorAddsNothing()
{
    Fixture f;
    f.child<QLineEdit>("NewCapital")->setText(u"kept"_qs);
    f.child<QPushButton>("AddRow")->click();
    // An empty author adds nothing, keeps the quote text and shows no dialog.
    QCOMPARE(f.table().rowCount(), 124);
    QCOMPARE(f.child<QLineEdit>("NewCapital")->text(), u"kept"_qs);
    QVERIFY(f.dialogs->shown.isEmpty());
    // Spaces are an author.
    f.child<QLineEdit>("NewState")->setText(u"  "_qs);
    f.child<QPushButton>("AddRow")->click();
    // An author made only of spaces is accepted, so the field is not trimmed before the check.
    QCOMPARE(f.table().rowCount(), 125);
}

void TestMaintenance::quoteFieldTakesSeventyFive()
{
    Fixture f;
    auto *quote = f.child<QLineEdit>("NewCapital");
    QTest::keyClicks(quote, QString(80, u'q'));
    // The quote field stops at 75 characters: 80 are typed and 75 are kept.
    QCOMPARE(quote->text().size(), 75);
}

void TestMaintenance::clickThenReturnDeletes()
{
    Fixture f;
    f.setRows({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Nothing selected: nothing happens.
    f.child<QPushButton>("DeleteRow")->click();
    QCOMPARE(f.table().rowCount(), 3);
    f.clickRow(1);
    // Clicking a row makes Delete the default; Return then removes "b", and "c" moves up to row 1.
    QVERIFY(f.child<QPushButton>("DeleteRow")->isDefault());
    f.pressReturn();
    QCOMPARE(f.table().rowCount(), 2);
    QCOMPARE(f.table().author(1), u"c"_qs);
    QCOMPARE(f.count(), u"2"_qs);
    QVERIFY(!f.child<QPushButton>("DeleteRow")->isDefault());
}

void TestMaintenance::returnWhileEditingCommitsOnly()
{
    Fixture f;
    f.setRows({{"b", "1"}, {"a", "2"}});
    f.clickRow(0);
    QTableView *list = f.m->list();
    // Opens the editor on row 0's quote cell; there, Return commits the edit instead of deleting,
    // although clicking the row made Delete the default.
    list->edit(f.table().index(0, 1));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, u" edited "_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit is polled, and the surrounding spaces are kept; the rows stay unsorted, with "b"
    // still ahead of "a".
    QTRY_COMPARE(f.table().quote(0), u" edited "_qs);
    QCOMPARE(f.table().rowCount(), 2); // nothing deleted, nothing re-sorted
    QCOMPARE(f.table().author(0), u"b"_qs);
}

void TestMaintenance::clearAndDefaults()
{
    Fixture f;
    // Refusing the confirmation leaves all 124 rows in place.
    f.dialogs->answer = false;
    f.child<QPushButton>("ClearTable")->click();
    QCOMPARE(f.dialogs->shown.last(), u"Last chance - I'm going to clear the table!"_qs);
    QCOMPARE(f.table().rowCount(), 124);
    f.dialogs->answer = true;
    f.child<QPushButton>("ClearTable")->click();
    QCOMPARE(f.table().rowCount(), 0);
    QCOMPARE(f.count(), u"0"_qs);
    f.child<QPushButton>("UseDefaultList")->click();
    QCOMPARE(f.table().rowCount(), 124);
    QCOMPARE(f.count(), u"124"_qs);
}

void TestMaintenance::saveThenLoad()
{
    Fixture f;
    f.setRows({{"b", " two "}, {u"Zoë"_qs, "1"}});
    const QString path = f.dir.filePath(u"export.txt"_qs);
    f.dialogs->fileToSave = path;
    f.child<QPushButton>("SaveFile")->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Export writes one TAB-separated line per row, in UTF-8 with LF endings, with surrounding
    // spaces kept.
    QCOMPARE(file.readAll(), QByteArray("b\t two \nZo\xC3\xAB\t1\n"));
    // Cancelling the load changes nothing; loading replaces the table.
    f.table().restoreDefaults();
    // With no file chosen, the load is cancelled and the table is unchanged, though the picker
    // titled "Select a Text file" was shown.
    f.child<QPushButton>("LoadFile")->click();
    QCOMPARE(f.table().rowCount(), 124);
    QCOMPARE(f.dialogs->shown.last(), u"Select a Text file"_qs);
    f.dialogs->fileToOpen = path;
    f.child<QPushButton>("LoadFile")->click();
    QCOMPARE(f.table().rowCount(), 2);
    QCOMPARE(f.table().author(1), u"Zoë"_qs);
    QCOMPARE(f.count(), u"2"_qs);
    // A failed export is told, not swallowed.
    f.dialogs->fileToSave = f.dir.path();
    f.child<QPushButton>("SaveFile")->click();
    QVERIFY(f.dialogs->shown.last().contains(u"could not be saved"_qs));
}

void TestMaintenance::unreadableFileKeepsTable()
{
    Fixture f;
    // A folder as the file to load shows a message; a missing file also leaves the table
    // unchanged.
    f.dialogs->fileToOpen = f.dir.path(); // a folder
    f.child<QPushButton>("LoadFile")->click();
    QCOMPARE(f.table().rowCount(), 124);
    QVERIFY(f.dialogs->shown.last().contains(u"could not be read"_qs));
    f.dialogs->fileToOpen = f.dir.filePath(u"missing.txt"_qs);
    f.child<QPushButton>("LoadFile")->click();
    QCOMPARE(f.table().rowCount(), 124);
}

void TestMaintenance::tooFewQuotesOpensItModally()
{
    Fixture f;
    f.m->hide();
    QuoteStore s;
    // 29 quotes, one short of the required 30.
    for (int i = 0; i < 29; ++i)
        s.append(u"A%1"_qs.arg(i), u"Q"_qs);
    f.table().replaceAll(s);
    int shown = 0;
    // Each time the window comes up modally: the first time it is closed as
    // it is, the second time after adding one quote.
    std::function<void()> act = [&] {
        if (!f.m->isVisible()) {
            QTimer::singleShot(0, act);
            return;
        }
        ++shown;
        QVERIFY(f.m->isModal());
        // On the second appearance one quote is added, bringing the count to 30 before the window
        // closes.
        if (shown == 2) {
            f.child<QLineEdit>("NewState")->setText(u"New"_qs);
            f.child<QPushButton>("AddRow")->click();
        }
        f.child<QPushButton>("CloseWindow")->click();
        if (shown == 1)
            QTimer::singleShot(0, act);
    };
    QTimer::singleShot(0, act);
    // The click returns only after both modal rounds, and the warning is shown once for each
    // round.
    f.app.window1()->button(QuizView::StartTest)->click();
    QCOMPARE(shown, 2);
    QCOMPARE(
        f.dialogs->shown.count(u"You must have at least 30 quotes to play this game.  I will "
                               "open the Maintenance window so that you can add more quotes!"_qs),
        2);
    QVERIFY(!f.m->isVisible());
    // The disabled Start Test button shows that the test is running.
    QVERIFY(!f.app.window1()->button(QuizView::StartTest)->isEnabled()); // the test runs
}

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"

// Both menu bars, every command, by its action and by its shortcut.
#include "about/aboutbox.h"
#include "about/selftest.h"
#include "app/app.h"
#include "app/menus.h"
#include "app/soundsetting.h"
#include "help/help.h"
#include "library/maintenance.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "quiz/window1.h"
#include "scores/gamescores.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Starts one App for a test in a folder, a fresh temporary one unless a folder is given. It uses
// scripted dialogs so no real message box or print dialog blocks, and makes the main window active
// so keyboard shortcuts reach it.
struct Run
{
    // Declared before app so it is built first and destroyed last, keeping the folder alive while
    // the App may still write into it.
    QTemporaryDir dir;
    std::unique_ptr<App> app;
    // A non-owning pointer: ownership of the dialogs passes to the App, and the pointer stays
    // valid as long as app lives.
    ScriptedDialogs *dialogs = nullptr;
    explicit Run(const QString &folder = {})
    {
        app = std::make_unique<App>(folder.isEmpty() ? dir.path() : folder);
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        // The dialogs are set before start(), since starting may already show messages.
        app->setDialogs(std::move(d));
        app->start();
        activate(app->window1());
    }
    const MenuActions &menus() const { return app->menus(); }
    static void activate(QWidget *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        // Inside a helper, a failing QVERIFY only returns from this function, and the calling test
        // keeps running.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
};

// "Caption [shortcut]" for each item of each menu, separators as "-".
static QStringList describe(QMenuBar *bar)
{
    // Each top-level entry is written as objectName=text and each item is indented two spaces, so
    // one comparison catches changes in names, captions, order, separators and shortcuts together.
    QStringList out;
    for (QAction *top : bar->actions()) {
        out << top->objectName() + u'=' + top->text();
        for (QAction *a : top->menu()->actions())
            out << u"  "_qs + a->objectName() + u'=' + (a->isSeparator() ? u"-"_qs : a->text())
                    + (a->shortcut().isEmpty() ? QString()
                                               : u" ["_qs + a->shortcut().toString() + u']');
    }
    return out;
}

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void menuBar1();
    void menuBar2SharesItsActions();
    void soundMarks();
    void maintenanceRefusedDuringATest();
    void windowsAtTheirPlaces();
    void printHelpWhereItBelongs();
    void quitSavesByShortcut();
    void editItemsActOnTheFocusedField();
};

void TestMenus::menuBar1()
{
    Run r;
    QMenuBar *bar = r.app->window1()->menuBar();
    QCOMPARE(bar->objectName(), u"MenuBar1"_qs);
    QCOMPARE(describe(bar),
             QStringList({
                 "FileMenu=&File",
                 "  FilePrintHelp=Print Help [Ctrl+P]",
                 "  FileQuit=Quit [Ctrl+Q]",
                 "EditMenu=&Edit",
                 "  EditUndo=&Undo [Ctrl+Z]",
                 "  UntitledMenu1=-",
                 "  EditCut=Cu&t [Ctrl+X]",
                 "  EditCopy=&Copy [Ctrl+C]",
                 "  EditPaste=&Paste [Ctrl+V]",
                 "  EditClear=Clear",
                 "  UntitledMenu0=-",
                 "  EditSelectAll=Select &All [Ctrl+A]",
                 "ScoresMenu=Scores",
                 "  ScoresShowScores=Show Scores",
                 "MaintenanceMenu=Maintenance",
                 "  MaintenanceShow=Show Maintenance",
                 "SoundMenu=Sound",
                 "  SoundOn=On",
                 "  SoundOff=Off",
                 "CheckForUpdateMenu=Check For Update",
                 "  CheckForUpdateCheckNow=Check Now",
                 "HelpMenu=Quillora Help",
                 "  HelpShow=Show Help",
                 "  QuilloraHelpAbout=About...",
             }));
}

void TestMenus::menuBar2SharesItsActions()
{
    Run r;
    r.app->showHelp();
    QMenuBar *bar = r.app->help()->menuBar();
    QCOMPARE(bar->objectName(), u"MenuBar2"_qs);
    const QStringList items = describe(bar);
    // The Help window's bar has twelve lines, and its separators carry their own names, unlike the
    // UntitledMenu ones in the main bar.
    QCOMPARE(items.size(), 12);
    QVERIFY(items.contains(u"  EditSeparator1=-"_qs));
    QCOMPARE(items.at(10), u"  EditSeparator2=-"_qs);
    // The same action object stands in both bars.
    QMenuBar *one = r.app->window1()->menuBar();
    // This compares pointers: the first File item is one QAction in both bars, so enabling it or
    // changing its shortcut applies to both windows at once.
    QCOMPARE(bar->actions().at(0)->menu()->actions().at(0),
             one->actions().at(0)->menu()->actions().at(0));
}

void TestMenus::soundMarks()
{
    QTemporaryDir dir;
    {
        // Scoped so the first App is destroyed, and its setting written, before the file is read
        // and a second App loads it back.
        Run r(dir.path());
        // A fresh folder has no sound setting yet, so sound starts on.
        QVERIFY(r.menus().SoundOn->isChecked() && !r.menus().SoundOff->isChecked());
        r.menus().SoundOn->trigger(); // already on: nothing changes
        QVERIFY(r.menus().SoundOn->isChecked() && !r.menus().SoundOff->isChecked());
        QVERIFY(r.app->state().SoundFlag);
        r.menus().SoundOff->trigger();
        QVERIFY(!r.menus().SoundOn->isChecked() && r.menus().SoundOff->isChecked());
        QVERIFY(!r.app->state().SoundFlag);
        r.app->window1()->close();
    }
    QFile f(SoundSetting::filePath(dir.path()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The setting is stored as the word False plus a newline, and a second App reading it starts
    // with Off checked.
    QCOMPARE(f.readAll(), QByteArray("False\n"));
    Run again(dir.path());
    QVERIFY(!again.menus().SoundOn->isChecked() && again.menus().SoundOff->isChecked());
    QVERIFY(!again.app->state().SoundFlag);
}

void TestMenus::maintenanceRefusedDuringATest()
{
    Run r;
    // Starting a test makes Maintenance refuse to open with exactly one message, and quitting the
    // test lifts the refusal.
    r.app->window1()->button(QuizView::StartTest)->click();
    r.menus().MaintenanceShow->trigger();
    QCOMPARE(r.dialogs->shown, QStringList {u"No peeking during a test!"_qs});
    QVERIFY(!r.app->maintenance()->isVisible());
    r.app->window1()->findChild<QPushButton *>(u"Quit"_qs)->click();
    r.menus().MaintenanceShow->trigger();
    QVERIFY(r.app->maintenance()->isVisible());
    // The window opens with its top at y = 70, and the second trigger adds no further message.
    QCOMPARE(r.app->maintenance()->y(), 70);
    QCOMPARE(r.dialogs->shown.size(), 1);
}

void TestMenus::windowsAtTheirPlaces()
{
    Run r;
    r.menus().HelpShow->trigger();
    r.app->help()->move(200, 300);
    // Showing Help again while it is open moves it back to (50, 70) instead of leaving it where it
    // was dragged.
    r.menus().HelpShow->trigger();
    QCOMPARE(r.app->help()->pos(), QPoint(50, 70));
    r.menus().ScoresShowScores->trigger();
    QVERIFY(r.app->existingGameScores()->isVisible());
    QCOMPARE(r.app->existingGameScores()->pos(), QPoint(600, 70));
    r.menus().CheckForUpdateCheckNow->trigger();
    // Check Now opens the self-test window, and no modal window is left waiting to be dismissed.
    QVERIFY(r.app->selfTestWindow() && r.app->selfTestWindow()->isVisible());
    QVERIFY(!QApplication::activeModalWidget()); // not the Update window
    r.menus().QuilloraHelpAbout->trigger();
    QVERIFY(r.app->aboutBox() && r.app->aboutBox()->isVisible());
}

void TestMenus::printHelpWhereItBelongs()
{
    Run r;
    // From the main window, by its shortcut.
    QTest::keyClick(r.app->window1(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(r.dialogs->printAsked, 1);
    // From the High Scores window: nothing.
    r.menus().ScoresShowScores->trigger();
    // Activation is needed so Ctrl+P is delivered to that window rather than to the main one.
    Run::activate(r.app->existingGameScores());
    QTest::keyClick(r.app->existingGameScores(), Qt::Key_P, Qt::ControlModifier);
    r.menus().FilePrintHelp->trigger();
    // While the scores window is active, neither the shortcut nor triggering the action prints, so
    // the count stays at 1.
    QCOMPARE(r.dialogs->printAsked, 1);
    // From the Help window: printed, and the window closes.
    r.menus().HelpShow->trigger();
    Run::activate(r.app->help());
    QTest::keyClick(r.app->help(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(r.dialogs->printAsked, 2);
    // The Help window may close only after the print returns, so QTRY_VERIFY polls until help()
    // gives null.
    QTRY_VERIFY(!r.app->help());
}

void TestMenus::quitSavesByShortcut()
{
    Run r;
    // The table is cut to one row so the saved file has exactly known bytes.
    r.app->quoteTable().clearRows();
    r.app->quoteTable().addRow(u"Quit"_qs, u"By key"_qs);
    QTest::keyClick(r.app->window1(), Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q closes the main window and writes the library as author, TAB, quote, newline.
    QVERIFY(!r.app->window1()->isVisible());
    QFile f(QuoteLibrary::filePath(r.dir.path()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Quit\tBy key\n"));
}

void TestMenus::editItemsActOnTheFocusedField()
{
    Run r;
    r.app->showMaintenance();
    Run::activate(r.app->maintenance());
    // The edit items act on whichever widget has focus, here the Maintenance field found by its
    // object name.
    auto *field = r.app->maintenance()->findChild<QLineEdit *>(u"NewState"_qs);
    field->setFocus();
    QTest::keyClicks(field, u"Ada Lovelace"_qs);
    r.menus().EditSelectAll->trigger();
    QCOMPARE(field->selectedText(), u"Ada Lovelace"_qs);
    r.menus().EditCopy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), u"Ada Lovelace"_qs);
    r.menus().EditClear->trigger();
    QVERIFY(field->text().isEmpty());
    // Undo brings back the text removed by Clear, so Clear goes through the field's own undo
    // history.
    r.menus().EditUndo->trigger();
    QCOMPARE(field->text(), u"Ada Lovelace"_qs);
    r.menus().EditSelectAll->trigger();
    r.menus().EditCut->trigger();
    QVERIFY(field->text().isEmpty());
    r.menus().EditPaste->trigger();
    // Cut left the text on the clipboard, so two pastes add it twice with nothing between.
    r.menus().EditPaste->trigger();
    QCOMPARE(field->text(), u"Ada LovelaceAda Lovelace"_qs);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"

/*
 * Holds the objects shared by the whole program: the quote table, high scores, dialogs, sounds,
 * menu actions, quiz state and a securely seeded random source. It wires each menu action to a
 * handler and makes each secondary window on first use. start() loads the library and then opens
 * the main window. Event_Close stores the library and the sound setting, and runs at most once
 * from aboutToQuit. Save failures are reported once for each file.
 */
#include "app.h"

#include "about/aboutbox.h"
#include "about/selftest.h"
#include "app/addresses.h"
#include "app/menus.h"
#include "app/soundboard.h"
#include "app/soundsetting.h"
#include "help/help.h"
#include "help/helppages.h"
#include "help/printhelp.h"
#include "library/maintenance.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "platform/dialogs.h"
#include "quiz/quizengine.h"
#include "quiz/window1.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/highscoretable.h"
#include "update/updatewindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPrinter>

// m_scores is given the same folder as the library, so the scores, library and sound setting files
// all live together.
App::App(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_random(QRandomGenerator::securelySeeded()),
      m_quotes(std::make_unique<QuoteTable>()), m_scores(std::make_unique<HighScoreTable>(folder)),
      m_dialogs(std::make_unique<Dialogs>()), m_sounds(std::make_unique<SoundBoard>()),
      m_menus(std::make_unique<MenuActions>()),
      m_manifestUrl(QString::fromLatin1(Addresses::UpdateManifest))
{
    const MenuActions &a = *m_menus;
    connect(a.HelpShow, &QAction::triggered, this, &App::_HelpShow_Action);
    connect(a.MaintenanceShow, &QAction::triggered, this, &App::_MaintenanceShow_Action);
    connect(a.CheckForUpdateCheckNow, &QAction::triggered, this,
            &App::_CheckForUpdateCheckNow_Action);
    connect(a.SoundOn, &QAction::triggered, this, &App::_SoundOn_Action);
    connect(a.SoundOff, &QAction::triggered, this, &App::_SoundOff_Action);
    connect(a.ScoresShowScores, &QAction::triggered, this, &App::_ScoresShowScores_Action);
    connect(a.QuilloraHelpAbout, &QAction::triggered, this, &App::_QuilloraHelpAbout_Action);
    connect(a.FilePrintHelp, &QAction::triggered, this, &App::FilePrintHelp_Dispatch);
    // Quitting closes the main window, which stores the files and ends the run.
    connect(a.FileQuit, &QAction::triggered, this, [this] { window1()->close(); });

    // Failed score saves go through the same report as the library, so each file is complained
    // about only once.
    connect(m_scores.get(), &HighScoreTable::saveFailed, this, &App::reportSaveFailure);

    // A session that ends without the main window being closed still keeps
    // the player's library.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_ended)
            Event_Close();
    });
}

// Each of these windows is made with only the App and no parent widget, so the App deletes them
// itself. A QPointer whose window is already gone yields null, and deleting null does nothing. The
// main window and engine go with their unique_ptrs afterwards.
App::~App()
{
    delete m_gameScores;
    delete m_congratulations;
    delete m_maintenance;
    delete m_help;
    delete m_selfTest;
    delete m_about;
}

void App::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // Every later message and print dialog goes through the new object.
    m_dialogs = std::move(dialogs);
}

void App::start()
{
    // The library is loaded before the main window opens and is shown.
    Event_Open();
    window1()->Event_Open();
    window1()->show();
}

void App::Event_Open()
{
    QString why;
    // Anything other than Unreadable leaves the loaded or default quotes in place with no message;
    // `why` receives the reason load gives.
    if (QuoteLibrary::load(m_folder, *m_quotes, &why) != QuoteLibrary::LoadResult::Unreadable)
        return;
    // The player's file stays as it is: it is only written over if the
    // player changes the quotes shown in its place.
    m_libraryUnreadable = true;
    // These connections are made only when the file was unreadable: any edit, insertion, removal
    // or reset marks the library as changed, which lets Event_Close write the file again.
    connect(m_quotes.get(), &QAbstractItemModel::dataChanged, this,
            [this] { m_libraryChanged = true; });
    connect(m_quotes.get(), &QAbstractItemModel::rowsInserted, this,
            [this] { m_libraryChanged = true; });
    connect(m_quotes.get(), &QAbstractItemModel::rowsRemoved, this,
            [this] { m_libraryChanged = true; });
    connect(m_quotes.get(), &QAbstractItemModel::modelReset, this,
            [this] { m_libraryChanged = true; });
    m_dialogs->message(nullptr,
                       tr("Quillora could not read your quote library %1: %2\n\nThe built-in "
                          "quotes are shown instead, and your file is left as it is.")
                           .arg(QDir::toNativeSeparators(QuoteLibrary::filePath(m_folder)), why));
}

void App::Event_Close()
{
    // Set first, so a later aboutToQuit does not save a second time.
    m_ended = true;
    QString why;
    // The library is saved unless it was unreadable and has not been touched since: an unreadable
    // file with no edits stays on disk as it was. The sound setting is always written.
    if ((!m_libraryUnreadable || m_libraryChanged)
        && !QuoteLibrary::save(m_folder, *m_quotes, &why))
        reportSaveFailure(QuoteLibrary::filePath(m_folder), why);
    if (!SoundSetting::write(m_folder, m_state.SoundFlag, &why))
        reportSaveFailure(SoundSetting::filePath(m_folder), why);
}

namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Makes the window on first use, or again after it has been deleted (the QPointer is then null).
// Each new window gets the menu shortcuts once.
template<class W> W *App::made(QPointer<W> &window)
{
    if (!window) {
        window = new W(*this);
        m_menus->addShortcutsTo(window);
    }
    return window;
}

Help *App::madeHelp()
{
    // Help is made from the menu actions rather than the App, and made() is not used, so it gets
    // no shortcuts added here.
    if (!m_help)
        m_help = new Help(*m_menus);
    return m_help;
}

void App::reportSaveFailure(const QString &path, const QString &reason)
{
    // Each path is reported at most once per run, so a file that fails on every save shows one
    // message. The message goes to the active window, or to the main window when none is active.
    if (m_reportedSaveFailures.contains(path))
        return;
    m_reportedSaveFailures << path;
    qWarning().noquote() << "Could not save" << path << ":" << reason;
    QWidget *parent = QApplication::activeWindow();
    m_dialogs->message(parent ? parent : m_window1.get(),
                       tr("Quillora could not save the file %1: %2\n\nThe changes to it are not "
                          "stored; the file keeps what it held before.")
                           .arg(QDir::toNativeSeparators(path), reason));
}

Window1 *App::window1()
{
    // Made on first call and owned here; every later call returns the same window.
    if (!m_window1)
        m_window1 = std::make_unique<Window1>(*this);
    return m_window1.get();
}

QuizEngine &App::engine(QuizView &view)
{
    // The engine is built on the first call with the view given then; later calls ignore their
    // view argument.
    if (!m_engine)
        m_engine = std::make_unique<QuizEngine>(m_state, view, *m_quotes, *m_scores, m_random);
    return *m_engine;
}

void App::readSoundSetting()
{
    setSound(SoundSetting::read(m_folder));
}

void App::setSound(bool on)
{
    // Keeps the flag and both checkable menu items in step, so exactly one of them is checked.
    m_state.SoundFlag = on;
    m_menus->SoundOn->setChecked(on);
    m_menus->SoundOff->setChecked(!on);
}

void App::_SoundOn_Action()
{
    setSound(true);
}

void App::_SoundOff_Action()
{
    setSound(false);
}

void App::_HelpShow_Action()
{
    showHelp();
}

void App::_MaintenanceShow_Action()
{
    // The Start Test button is disabled while a test runs, and the maintenance window is refused
    // until it is enabled again.
    if (!window1()->isButtonEnabled(QuizView::StartTest)) {
        m_dialogs->message(QApplication::activeWindow(),
                           QStringLiteral("No peeking during a test!"));
        return;
    }
    showMaintenance();
}

void App::_CheckForUpdateCheckNow_Action()
{
    showSelfTest();
}

void App::_ScoresShowScores_Action()
{
    showHighScores();
}

void App::_QuilloraHelpAbout_Action()
{
    showAbout();
}

void App::FilePrintHelp_Dispatch()
{
    QWidget *front = QApplication::activeWindow();
    // Help is printed only when the main window or the Help window is in front; from any other
    // window the menu item does nothing.
    if (front && (front == m_window1.get() || front == m_help))
        printHelp(front);
}

void App::playSound(QuizView::Sound sound)
{
    if (m_state.SoundFlag)
        m_sounds->play(sound);
}

GameScores *App::gameScores()
{
    if (!m_gameScores) {
        // A window made again after the player closed it reads the table
        // from the file again; the first one shows the table read at start.
        if (!m_scoresLoaded || m_scoresWindowMade)
            m_scores->load();
        m_scoresLoaded = m_scoresWindowMade = true;
    }
    return made(m_gameScores);
}

GameScores *App::existingGameScores() const
{
    return m_gameScores;
}

Congratulations *App::congratulations() const
{
    return m_congratulations;
}

void App::placeAndHideHighScores()
{
    // The table is read at start; the window itself is made when it is
    // first shown, since hidden it would only cost start-up time.
    if (!m_scoresLoaded) {
        m_scores->load();
        m_scoresLoaded = true;
    }
    if (m_gameScores) {
        m_gameScores->move(740, 70);
        m_gameScores->hide();
    }
}

void App::showHighScores()
{
    GameScores *w = gameScores();
    // Shown at (600, 70), while placeAndHideHighScores parks it at (740, 70).
    w->move(600, 70);
    w->show();
    w->raise();
}

void App::showNameEntry()
{
    made(m_congratulations)->offer(m_state.Points);
}

void App::hideMaintenance()
{
    if (m_maintenance)
        m_maintenance->hide();
}

Maintenance *App::maintenance()
{
    return made(m_maintenance);
}

void App::showMaintenance()
{
    Maintenance *w = maintenance();
    // Keeps the window's horizontal position and only sets its top to 70.
    w->move(w->x(), 70);
    bringToFront(w);
}

void App::showMaintenanceModal()
{
    Maintenance *w = maintenance();
    w->move(w->x(), 70);
    // exec() returns only when the window is done, so the caller waits on it.
    w->exec();
}

Help *App::help()
{
    return m_help;
}

void App::showHelp()
{
    madeHelp()->move(50, 70);
    bringToFront(m_help);
}

void App::printHelp(QWidget *parent)
{
    // The time stamp is taken before the print dialog, so it records when printing was asked for.
    const QString stamp = HelpPages::timeStamp(QDateTime::currentDateTime());
    // With no Help window open, one is made (unseen) for its text.
    const QString text = madeHelp()->text();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (m_dialogs->print(parent, printer))
        printHelpPages(printer, text, stamp);
    // The Help window is closed afterwards whether or not the player went ahead with printing.
    m_help->close();
}

selfTest *App::selfTestWindow() const
{
    return m_selfTest;
}

void App::showSelfTest()
{
    bringToFront(made(m_selfTest));
}

void App::closeSelfTest()
{
    if (m_selfTest)
        m_selfTest->close();
}

void App::runUpdateCheck()
{
    // A new update window is made for each check; exec() returns only when it is done.
    auto *window = new updateWindow(*this, m_manifestUrl);
    window->exec();
}

AboutBox *App::aboutBox() const
{
    return m_about;
}

void App::showAbout()
{
    bringToFront(made(m_about));
}

#pragma once

#include "quiz/module1.h"
#include "quiz/quizview.h"

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class Congratulations;
class Dialogs;
class AboutBox;
class GameScores;
class selfTest;
class Help;
class HighScoreTable;
class QuizEngine;
class QuoteTable;
class Maintenance;
class MenuActions;
class SoundBoard;
class Window1;

// The application object: owns the game's state and its windows for the
// whole run, and carries out start-up and the end of a run.
class App : public QObject
{
    Q_OBJECT
public:
    // folder: where the stored files live (the preferences folder).
    explicit App(const QString &folder, QObject *parent = nullptr);
    ~App() override;

    // Loads the stored files and opens the main window.
    void start();

    // The application's open event: fills the quote table from the library
    // file (or the built-in list).
    void Event_Open();
    // The end of a run, from the main window's close event: stores the
    // sound setting and the library file.
    void Event_Close();

    const QString &folder() const { return m_folder; }
    Module1 &state() { return m_state; }
    QuoteTable &quoteTable() { return *m_quotes; }
    HighScoreTable &highScores() { return *m_scores; }
    Dialogs &dialogs() { return *m_dialogs; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs);
    SoundBoard &sounds() { return *m_sounds; }
    const MenuActions &menus() const { return *m_menus; }

    // The application-wide menu handlers.
    void _HelpShow_Action();
    void _MaintenanceShow_Action();
    void _CheckForUpdateCheckNow_Action();
    void _SoundOn_Action();
    void _SoundOff_Action();
    void _ScoresShowScores_Action();
    void _QuilloraHelpAbout_Action();
    // "Print Help": handled by the main window and the Help window when one
    // of them is in front; elsewhere it does nothing.
    void FilePrintHelp_Dispatch();
    Window1 *window1();
    QuizEngine &engine(QuizView &view);

    // Tells the player, once per run and file, that a file could not be
    // saved and why.
    void reportSaveFailure(const QString &path, const QString &reason);

    void readSoundSetting();
    void setSound(bool on);
    void playSound(QuizView::Sound sound);

    // The windows other than the main one, reached by the engine.
    GameScores *gameScores(); // created (and the table loaded) on first use
    GameScores *existingGameScores() const;
    Congratulations *congratulations() const;
    void placeAndHideHighScores();
    void showHighScores();
    void showNameEntry();
    selfTest *selfTestWindow() const;
    void showSelfTest();
    void closeSelfTest();
    // Opens the Update window modally; returns when the check has ended.
    void runUpdateCheck();
    void setUpdateManifestUrl(const QUrl &url) { m_manifestUrl = url; }
    AboutBox *aboutBox() const;
    void showAbout();

    Help *help(); // the open Help window, or nullptr
    void showHelp(); // at left 50, top 70
    void printHelp(QWidget *parent); // prints the Help window's text, then closes it
    Maintenance *maintenance(); // created on first use
    void hideMaintenance();
    void showMaintenance(); // from the menu: top 70, not modal
    void showMaintenanceModal(); // from the quiz: returns when it is put away

private:
    // The window held in `window`, made (with the menu shortcuts) if there
    // is none.
    template<class W> W *made(QPointer<W> &window);
    Help *madeHelp();

    QString m_folder;
    Module1 m_state;
    QRandomGenerator m_random;
    std::unique_ptr<QuoteTable> m_quotes;
    std::unique_ptr<HighScoreTable> m_scores;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<SoundBoard> m_sounds;
    std::unique_ptr<MenuActions> m_menus;
    std::unique_ptr<QuizEngine> m_engine;
    std::unique_ptr<Window1> m_window1;
    QPointer<GameScores> m_gameScores;
    QPointer<Congratulations> m_congratulations;
    QPointer<Maintenance> m_maintenance;
    QPointer<Help> m_help;
    QPointer<selfTest> m_selfTest;
    QPointer<AboutBox> m_about;
    QUrl m_manifestUrl;
    bool m_ended = false;
    bool m_libraryUnreadable = false; // the library file could not be read at start
    bool m_libraryChanged = false; // ... and the player has changed the quotes since
    QStringList m_reportedSaveFailures;
    bool m_scoresLoaded = false;
    bool m_scoresWindowMade = false;
};

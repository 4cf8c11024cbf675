#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QuoteTable;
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
    // library file.
    void Event_Close();

    const QString &folder() const { return m_folder; }
    QuoteTable &quoteTable() { return *m_quotes; }
    Window1 *window1();

private:
    QString m_folder;
    std::unique_ptr<QuoteTable> m_quotes;
    std::unique_ptr<Window1> m_window1;
};

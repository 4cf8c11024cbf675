#pragma once

#include <QString>

class QPrinter;
class QUrl;
class QWidget;

// Modal questions to the player. The program uses the Qt one; tests answer
// through their own.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A message with one OK button.
    virtual void message(QWidget *parent, const QString &text);
    // A "Last chance" question: OK and Cancel, caution icon, Cancel the
    // default. True for OK.
    virtual bool confirm(QWidget *parent, const QString &text);
    // A file to read: empty when the player cancels.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &folder);
    // Where to write a file: empty when the player cancels.
    virtual QString saveFile(QWidget *parent, const QString &folder);
    // The print dialog: false when the player cancels.
    virtual bool print(QWidget *parent, QPrinter &printer);

    enum class UpgradeAnswer { Cancel, Download, Website };
    // The three-button upgrade offer; every text is shown as plain text.
    virtual UpgradeAnswer askUpgrade(QWidget *parent, const QString &message,
                                     const QString &description);
    // Hands an address to the web browser or mail program.
    virtual void openUrl(const QUrl &url);
    // The system's alert sound.
    virtual void beep();
};

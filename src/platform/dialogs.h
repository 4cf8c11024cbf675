#pragma once

#include <QString>

class QPrinter;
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
};

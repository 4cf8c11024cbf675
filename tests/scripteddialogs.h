#pragma once

#include "platform/dialogs.h"

#include <QPrinter>
#include <QStringList>

// Answers the game's modal questions from a script, and records them.
class ScriptedDialogs : public Dialogs
{
public:
    QStringList shown;
    bool answer = false; // what confirm() answers
    QString fileToOpen; // what openFile() answers ("" = cancel)
    QString fileToSave; // what saveFile() answers ("" = cancel)
    void message(QWidget *, const QString &text) override { shown << text; }
    bool confirm(QWidget *, const QString &text) override
    {
        shown << text;
        return answer;
    }
    QString openFile(QWidget *, const QString &title, const QString &) override
    {
        shown << title;
        return fileToOpen;
    }
    QString saveFile(QWidget *, const QString &) override { return fileToSave; }
    QString printTo; // print() prints to this PDF ("" = cancel)
    int printAsked = 0;
    bool print(QWidget *, QPrinter &printer) override
    {
        ++printAsked;
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
};

#pragma once

#include "platform/dialogs.h"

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
};

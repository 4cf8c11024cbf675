#pragma once

#include "platform/dialogs.h"

#include <QPrinter>

#include <QStringList>
#include <QUrl>
#include <functional>

// Answers the game's modal questions from a script, and records them.
class ScriptedDialogs : public Dialogs
{
public:
    QStringList shown;
    bool answer = false; // what confirm() answers
    QString fileToOpen; // what openFile() answers ("" = cancel)
    QString fileToSave; // what saveFile() answers ("" = cancel)
    std::function<void(QWidget *)> onMessage; // looks at the window behind a message
    void message(QWidget *parent, const QString &text) override
    {
        shown << text;
        if (onMessage)
            onMessage(parent);
    }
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
    UpgradeAnswer upgradeAnswer = UpgradeAnswer::Cancel;
    QStringList upgradeOffers; // message, then description, per offer
    QList<QUrl> opened;
    int beeps = 0;
    UpgradeAnswer askUpgrade(QWidget *, const QString &message, const QString &description) override
    {
        upgradeOffers << message << description;
        return upgradeAnswer;
    }
    void openUrl(const QUrl &url) override { opened << url; }
    void beep() override { ++beeps; }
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

/*
 * Qt implementations of the modal questions: each method builds a message, file or print dialog,
 * runs it with exec(), and turns the button pressed into its result. Message texts are set to
 * plain text so any markup in them is shown literally.
 */
#include "dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

void Dialogs::message(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Dialogs::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    // Both Return and Escape land on Cancel, so only a click on OK confirms.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString Dialogs::openFile(QWidget *parent, const QString &title, const QString &folder)
{
    // An empty string comes back when the player cancels; the filter lists text files first.
    return QFileDialog::getOpenFileName(parent, title, folder,
                                        QObject::tr("Text files (*.txt);;All files (*)"));
}

QString Dialogs::saveFile(QWidget *parent, const QString &folder)
{
    return QFileDialog::getSaveFileName(parent, QString(), folder,
                                        QObject::tr("Text files (*.txt);;All files (*)"));
}

bool Dialogs::print(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Dialogs::UpgradeAnswer Dialogs::askUpgrade(QWidget *parent, const QString &message,
                                           const QString &description)
{
    QMessageBox box(QMessageBox::Question, QObject::tr("New version available!"), message,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(description);
    // The informative text would otherwise guess rich text from what the
    // server sent.
    if (auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        info->setTextFormat(Qt::PlainText);
        info->setOpenExternalLinks(false);
    }
    QPushButton *website = box.addButton(QObject::tr("Go to Website"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The website button has no standard-button value, so it is checked first; any other close
    // that is not OK, Escape included, counts as Cancel.
    if (box.clickedButton() == website)
        return UpgradeAnswer::Website;
    return box.clickedButton() == box.button(QMessageBox::Ok) ? UpgradeAnswer::Download
                                                              : UpgradeAnswer::Cancel;
}

void Dialogs::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void Dialogs::beep()
{
    QApplication::beep();
}

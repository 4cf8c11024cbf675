/*
 * Builds the fixed-size About window from labels and two buttons. Each button hands a fixed
 * address to the App's Dialogs to open. The object names given to the controls are how other code
 * can find them.
 */
#include "aboutbox.h"

#include "app/addresses.h"
#include "app/app.h"
#include "core/version.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

AboutBox::AboutBox(App &app, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    // 264 by 258 pixels; the control rectangles below are placed in that space.
    setUpFixedWindow(this, 264, 258);
    // The buttons use the window's own font in bold; the title and version labels use Arial
    // instead.
    QFont boldSystem = font();
    boldSystem.setBold(true);

    QPushButton *mail
        = makeButton(this, "PushButton1", {72, 180, 120, 21}, tr("Email Author"), boldSystem);
    QPushButton *web
        = makeButton(this, "PushButton2", {72, 217, 120, 21}, tr("Visit Web Site"), boldSystem);
    makeLabel(this, "StaticText2", {40, 86, 184, 87},
              tr("Developed by\nthe Quillora team\n\nSr. Beta Tester\nthe Quillora team"), font(),
              Qt::AlignHCenter);
    makeLabel(this, "StaticText1", {20, 20, 224, 45}, QStringLiteral("Quillora"),
              arialFont(30, true), Qt::AlignHCenter);
    makeLabel(this, "StaticText3", {80, 60, 56, 20}, tr("Version:"), arialFont(12, true));
    // The version text carries no words of its own, so it gets an accessible name.
    makeLabel(this, "StaticText4", {123, 60, 61, 20}, QString::fromLatin1(Version::LongVersion),
              arialFont(12, true), Qt::AlignRight)
        ->setAccessibleName(tr("Version"));

    // The lambdas capture the App by reference, so the App must outlive this window. Dialogs is
    // looked up at each click, so a replacement set through setDialogs is used.
    connect(mail, &QPushButton::clicked, this,
            [&app] { app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::AuthorMail))); });
    connect(web, &QPushButton::clicked, this,
            [&app] { app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::HomePage))); });
}

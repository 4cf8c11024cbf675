#include "aboutbox.h"

#include "app/addresses.h"
#include "app/app.h"
#include "core/version.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

AboutBox::AboutBox(App &app, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    setUpFixedWindow(this, 264, 258);
    QFont boldSystem = font();
    boldSystem.setBold(true);

    auto *mail = new QPushButton(tr("Email Author"), this);
    mail->setObjectName(QStringLiteral("PushButton1"));
    mail->setGeometry(72, 180, 120, 21);
    mail->setFont(boldSystem);
    mail->setAutoDefault(false);
    auto *web = new QPushButton(tr("Visit Web Site"), this);
    web->setObjectName(QStringLiteral("PushButton2"));
    web->setGeometry(72, 217, 120, 21);
    web->setFont(boldSystem);
    web->setAutoDefault(false);
    auto *credits = new QLabel(
        tr("Developed by\nthe Quillora team\n\nSr. Beta Tester\nthe Quillora team"), this);
    credits->setObjectName(QStringLiteral("StaticText2"));
    credits->setGeometry(40, 86, 184, 87);
    credits->setAlignment(Qt::AlignCenter);
    credits->setTextFormat(Qt::PlainText);
    auto *name = new QLabel(QStringLiteral("Quillora"), this);
    name->setObjectName(QStringLiteral("StaticText1"));
    name->setGeometry(20, 20, 224, 45);
    name->setFont(arialFont(30, true));
    name->setAlignment(Qt::AlignCenter);
    auto *caption = new QLabel(tr("Version:"), this);
    caption->setObjectName(QStringLiteral("StaticText3"));
    caption->setGeometry(80, 60, 56, 20);
    caption->setFont(arialFont(12, true));
    auto *version = new QLabel(QString::fromLatin1(Version::LongVersion), this);
    version->setObjectName(QStringLiteral("StaticText4"));
    version->setGeometry(123, 60, 61, 20);
    version->setFont(arialFont(12, true));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setAccessibleName(tr("Version"));

    connect(mail, &QPushButton::clicked, this,
            [&app] { app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::AuthorMail))); });
    connect(web, &QPushButton::clicked, this,
            [&app] { app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::HomePage))); });
}

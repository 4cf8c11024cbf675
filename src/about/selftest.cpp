#include "selftest.h"

#include "app/app.h"
#include "core/version.h"
#include "platform/defaultbutton.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

selfTest::selfTest(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(tr("Self Test"));
    setUpFixedWindow(this, 231, 92);
    auto *caption = new QLabel(tr("Version:"), this);
    caption->setObjectName(QStringLiteral("StaticText1"));
    caption->setGeometry(55, 19, 67, 20);
    caption->setFont(arialFont(12, true));
    auto *version = new QLabel(QString::fromLatin1(Version::LongVersion), this);
    version->setObjectName(QStringLiteral("StaticText2"));
    version->setGeometry(109, 19, 66, 20);
    version->setFont(arialFont(12, false));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setAccessibleName(tr("Version"));
    auto *check = new QPushButton(tr("Check for Updates"), this);
    check->setObjectName(QStringLiteral("PushButton1"));
    check->setGeometry(45, 51, 140, 21);
    check->setFont(arialFont(12, true));
    check->setAutoDefault(false);
    check->setDefault(true);
    connect(check, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
    DefaultButtonKeys::install(this);
}

void selfTest::PushButton1_Action()
{
    // The Update window closes this window as it opens.
    QPointer<selfTest> self(this);
    m_app.runUpdateCheck();
    if (self)
        self->close();
}

/*
 * Builds the small Self Test window showing the version, with a default "Check for Updates"
 * button. Pressing it runs the App's update check and then closes this window if it still exists.
 */
#include "selftest.h"

#include "app/app.h"
#include "core/version.h"
#include "platform/controls.h"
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
    makeLabel(this, "StaticText1", {55, 19, 67, 20}, tr("Version:"), arialFont(12, true));
    makeLabel(this, "StaticText2", {109, 19, 66, 20}, QString::fromLatin1(Version::LongVersion),
              arialFont(12, false), Qt::AlignRight)
        ->setAccessibleName(tr("Version"));
    // The button is the default one, so Return presses it, and DefaultButtonKeys is installed for
    // this window.
    QPushButton *check = makeButton(this, "PushButton1", {45, 51, 140, 21}, tr("Check for Updates"),
                                    arialFont(12, true));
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

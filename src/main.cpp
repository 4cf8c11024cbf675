#include "app/app.h"
#include "core/version.h"
#include "platform/storage.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The QApplication is created first, before any widget exists. The program's name, version,
    // desktop entry and icon are set. App is then started on the preferences folder, and the event
    // loop runs.
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QString::fromLatin1(Version::ShortVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantrel.Quillora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.vantrel.Quillora-128.png")));

    App app(preferencesFolder());
    app.start();
    return qapp.exec();
}

#include "app/app.h"
#include "core/version.h"
#include "platform/storage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QString::fromLatin1(Version::ShortVersion));

    App app(preferencesFolder());
    app.start();
    return qapp.exec();
}

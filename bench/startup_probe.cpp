// Quillora started as main.cpp does, reporting when its main window is on
// the screen; with "quit" it then closes the main window (which saves the
// library) and reports how long that took.
#include "app/app.h"
#include "exposeprobe.h"
#include "platform/storage.h"
#include "quiz/window1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    const bool quit = argc > 1 && std::strcmp(argv[1], "quit") == 0;
    App app(preferencesFolder());
    ExposeProbe probe([&] {
        if (!quit) {
            std::_Exit(0); // leave without saving: only start-up is measured
        }
        QElapsedTimer t;
        t.start();
        app.window1()->close();
        std::printf("quit %.2f\n", double(t.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
    });
    app.start();
    return qapp.exec();
}

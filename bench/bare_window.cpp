// The floor for start-up: a bare Qt program showing an empty 562 x 335 window.
#include "exposeprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(562, 335);
    ExposeProbe probe([] { QCoreApplication::quit(); });
    window.show();
    return app.exec();
}

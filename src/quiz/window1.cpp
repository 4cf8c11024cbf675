#include "window1.h"

#include "app/app.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>

Window1::Window1(App &app, QWidget *parent) : QMainWindow(parent), m_app(app)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Quillora"));
    setCentralWidget(new QWidget(this));
    centralWidget()->setFixedSize(562, 335);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window1::closeEvent(QCloseEvent *event)
{
    m_app.Event_Close();
    event->accept();
    QCoreApplication::quit();
}

#pragma once

#include <QWidget>

class App;

// The Self Test window: the version, and "Check for Updates".
class selfTest : public QWidget
{
    Q_OBJECT
public:
    explicit selfTest(App &app, QWidget *parent = nullptr);
    void PushButton1_Action();

private:
    App &m_app;
};

#pragma once

#include <QMainWindow>

class App;

// The main window, where the quiz is played. Closing it ends the run.
class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window1(App &app, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    App &m_app;
};

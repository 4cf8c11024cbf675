#pragma once

#include <QWidget>

class App;
class QLineEdit;
class QPushButton;

// The name entry after a test whose result enters the high-score table.
class Congratulations : public QWidget
{
    Q_OBJECT
public:
    Congratulations(App &app, QWidget *parent = nullptr);

    // Shows the window for a qualifying result of the given points.
    void offer(qint32 points);
    void Enter_Action();
    QLineEdit *nameField() const { return m_name; }
    QPushButton *enterButton() const { return m_enter; }

private:
    App &m_app;
    QLineEdit *m_name;
    QPushButton *m_enter;
    qint32 m_points = 0;
};

#pragma once

#include <QWidget>

class App;
class QTableView;

// The High Scores window: the ten best results, names editable in place,
// and Clear Scores.
class GameScores : public QWidget
{
    Q_OBJECT
public:
    explicit GameScores(App &app, QWidget *parent = nullptr);
    QTableView *list() const { return m_list; }
    void ClearScores_Action();

private:
    App &m_app;
    QTableView *m_list;
};

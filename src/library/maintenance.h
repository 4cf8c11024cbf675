#pragma once

#include <QDialog>

#include <functional>

class App;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QuoteTable;

// The maintenance window: the quote table in a list, with fields and
// buttons to add, delete, sort, clear, restore, import and export rows.
// Shown from the menu, or modally by the quiz when there are too few quotes;
// "Close Window" only hides it.
class Maintenance : public QDialog
{
    Q_OBJECT
public:
    explicit Maintenance(App &app, QWidget *parent = nullptr);

    // Whether the left Shift key is down; replaceable for tests.
    void setLeftShiftProbe(std::function<bool()> probe) { m_leftShift = std::move(probe); }

    QTableView *list() const { return m_list; }
    qint32 NoRows = 0;

    void AddRow_Action();
    void DeleteRow_Action();
    void SortTable_Action();
    void ClearTable_Action();
    void UseDefaultList_Action();
    void LoadFile_Action();
    void SaveFile_Action();
    void CloseWindow_Action();

private:
    void showCount();

    App &m_app;
    QuoteTable &m_table;
    QTableView *m_list;
    QLabel *m_numRows;
    QLineEdit *m_newState, *m_newCapital;
    QPushButton *m_addRow, *m_deleteRow;
    std::function<bool()> m_leftShift;
};

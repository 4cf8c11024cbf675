#pragma once

#include <QObject>

class QWidget;

// Makes Return (and keypad Enter) in a window press that window's current
// default button (the enabled, visible QPushButton whose isDefault() is
// set), as dialogs do. Push buttons with the focus, and cells being edited
// in an item view, keep their own handling of the key.
class DefaultButtonKeys : public QObject
{
    Q_OBJECT
public:
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DefaultButtonKeys(QWidget *window);
    QWidget *m_window;
};

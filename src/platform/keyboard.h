#pragma once

#include <QObject>

// Tells whether the left Shift key is down. Qt reports Shift without
// saying which one, so the key events' native key symbols are watched
// (XK_Shift_L on X11 and Wayland alike).
class LeftShiftKey : public QObject
{
    Q_OBJECT
public:
    static LeftShiftKey &instance();
    bool isDown() const { return m_down; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LeftShiftKey();
    bool m_down = false;
};

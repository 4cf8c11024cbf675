/*
 * Keeps one application-wide flag for whether left Shift is held, updated from every key and mouse
 * press the application sees and cleared whenever an event shows Shift up.
 */
#include "keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr quint32 XK_Shift_L = 0xffe1;
}

LeftShiftKey::LeftShiftKey() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

LeftShiftKey &LeftShiftKey::instance()
{
    // Built on first use and owned by the application object.
    static LeftShiftKey *key = new LeftShiftKey;
    return *key;
}

bool LeftShiftKey::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeats are skipped so that holding the key cannot flip the flag.
        if (key->nativeVirtualKey() == XK_Shift_L && !key->isAutoRepeat())
            m_down = event->type() == QEvent::KeyPress;
        // Shift let go while another program had the keyboard.
        if (!(key->modifiers() & Qt::ShiftModifier) && key->key() != Qt::Key_Shift)
            m_down = false;
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (!(static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier))
            m_down = false;
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        m_down = false;
    }
    return false;
}

/*
 * Turns Return or keypad Enter pressed in one window into a click on that window's enabled,
 * visible default push button. An application-wide filter sees every key press, but it acts only
 * on the press delivered to the focus widget, so the key fires once.
 */
#include "defaultbutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

DefaultButtonKeys::DefaultButtonKeys(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

void DefaultButtonKeys::install(QWidget *window)
{
    new DefaultButtonKeys(window);
}

bool DefaultButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries KeypadModifier, which is allowed; Shift+Return or any other modifier
    // lets the key pass through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // Act once, where the key first arrives: at the focus widget.
    QWidget *focus = QApplication::focusWidget();
    if (!target || target->window() != m_window || target != (focus ? focus : m_window))
        return false;
    if (qobject_cast<QPushButton *>(target))
        return false;
    // A cell editor lives inside an item view: Return commits the edit.
    for (QWidget *w = target->parentWidget(); w && w != m_window; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
    }
    const auto buttons = m_window->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        // Returning true stops the key before the focus widget sees it.
        if (b->isDefault() && b->isEnabled() && b->isVisible()) {
            b->click();
            return true;
        }
    }
    return false;
}

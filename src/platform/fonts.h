#pragma once

#include <QFont>

// The game's windows are laid out for type measured in 72-dpi points, so a
// size in points is used as a size in pixels: the texts then fit their
// controls on every screen. "Arial" maps to a metric-compatible face
// (Liberation Sans) where Arial itself is not installed.
inline QFont arialFont(int points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

#include <QWidget>

// A small window of fixed size with a close box and no minimise or
// maximise button, removed from memory when the player closes it.
inline void setUpFixedWindow(QWidget *window, int width, int height)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(width, height);
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint
                            | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
                           & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

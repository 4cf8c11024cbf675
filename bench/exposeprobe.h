/*
 * Declares an application-wide event filter that prints "mapped" the first time any window is
 * exposed; the start-up benchmarks read that line from the program's stdout.
 */
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <functional>

// Reports on stdout when the first window is exposed (mapped and drawable),
// then runs `then` once.
class ExposeProbe : public QObject
{
public:
    explicit ExposeProbe(std::function<void()> then) : m_then(std::move(then))
    {
        // A filter on qApp sees every object's events, so the application object must exist first.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                m_done = true;
                std::printf("mapped\n");
                std::fflush(stdout);
                // Queued, so `then` runs from the event loop after this expose has been handled.
                QMetaObject::invokeMethod(qApp, m_then, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

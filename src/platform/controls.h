#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

// Controls placed as the windows' control tables give them: a name (the
// objectName), a position and size, a text and a font.

// A label; its text is always shown as plain text.
inline QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                         const QFont &font, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A push button that becomes the default only when the program says so.
inline QPushButton *makeButton(QWidget *parent, const char *name, QRect geometry,
                               const QString &text, const QFont &font)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFont(font);
    b->setAutoDefault(false);
    return b;
}

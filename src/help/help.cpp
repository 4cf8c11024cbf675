/*
 * A fixed-size window showing the help text in an editable text area, with the File and Edit bar
 * built from the shared menu items.
 */
#include "help.h"

#include "app/menus.h"
#include "help/helptext.h"
#include "platform/fonts.h"

#include <QLayout>
#include <QPlainTextEdit>

Help::Help(const MenuActions &menus, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Help"));
    // The window is deleted once closed, so a QPointer that holds it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(
        (windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
        & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    setMenuBar(menus.MenuBar2(this));
    auto *area = new QWidget(this);
    area->setFixedSize(400, 298);
    setCentralWidget(area);
    // The fixed size constraint lets the window be neither resized nor larger than the 400 x 298
    // area and its bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_text = new QPlainTextEdit(area);
    m_text->setObjectName(QStringLiteral("TextArea1"));
    m_text->setGeometry(20, 20, 360, 258);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(tr("Help text"));
    QString shown = helpText();
    // The help text separates paragraphs with CRs; as line breaks, each "\r\r" shows as a blank
    // line between paragraphs.
    shown.replace(u'\r', u'\n');
    m_text->setPlainText(shown);
}

QString Help::text() const
{
    return m_text->toPlainText();
}

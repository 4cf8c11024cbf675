#pragma once

#include <QMainWindow>

class MenuActions;
class QPlainTextEdit;

// The Help window: the help text, editable for as long as the window is
// open (nothing typed is kept).
class Help : public QMainWindow
{
    Q_OBJECT
public:
    explicit Help(const MenuActions &menus, QWidget *parent = nullptr);
    QPlainTextEdit *TextArea1() const { return m_text; }
    // The text as it stands, paragraphs separated as in the help text.
    QString text() const;

private:
    QPlainTextEdit *m_text;
};

/*
 * Builds the shared menu items and the two menu bars that show them, and routes the Edit commands
 * to whichever text field has the keyboard focus. MenuActions makes each QAction once, as its own
 * child, so every bar built from it holds the same objects; a bar is owned by the widget passed
 * in, and the actions outlive it. The Edit items are wired to the free functions in EditCommands,
 * which look up the focused widget each time they run, so one set of items serves every window.
 */
#include "menus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// Makes an action owned by `owner` and named `name`, so it can be found by object name; an empty
// shortcut leaves the item without one.
QAction *item(QObject *owner, const char *name, const QString &caption,
              const QKeySequence &shortcut = {})
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    return a;
}

// The menu and the action that stands for it in the bar both get the name, so a lookup by name
// finds either.
QMenu *menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

void separator(QMenu *m, const char *name)
{
    m->addSeparator()->setObjectName(QLatin1String(name));
}

// The focused line edit, or the one inside a focused editable combo box.
QLineEdit *focusedLineEdit()
{
    // A combo box that is not editable has no line edit, so the Edit commands do nothing on it.
    QWidget *w = QApplication::focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

QPlainTextEdit *focusedTextArea()
{
    return qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
}

} // namespace

MenuActions::MenuActions(QObject *parent) : QObject(parent)
{
    // QuitRole and AboutRole below let the platform move those two items into its own application
    // menu where it has one.
    FilePrintHelp
        = item(this, "FilePrintHelp", tr("Print Help"), QKeySequence(Qt::CTRL | Qt::Key_P));
    FileQuit = item(this, "FileQuit", tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    EditUndo = item(this, "EditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditCut = item(this, "EditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = item(this, "EditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = item(this, "EditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditClear = item(this, "EditClear", tr("Clear"));
    EditSelectAll
        = item(this, "EditSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    ScoresShowScores = item(this, "ScoresShowScores", tr("Show Scores"));
    MaintenanceShow = item(this, "MaintenanceShow", tr("Show Maintenance"));
    SoundOn = item(this, "SoundOn", tr("On"));
    SoundOff = item(this, "SoundOff", tr("Off"));
    SoundOn->setCheckable(true);
    SoundOff->setCheckable(true);
    CheckForUpdateCheckNow = item(this, "CheckForUpdateCheckNow", tr("Check Now"));
    HelpShow = item(this, "HelpShow", tr("Show Help"));
    QuilloraHelpAbout = item(this, "QuilloraHelpAbout", tr("About..."));
    QuilloraHelpAbout->setMenuRole(QAction::AboutRole);

    // Text fields handle these keys themselves while they have the focus;
    // the items serve the menus.
    for (QAction *edit : {EditUndo, EditCut, EditCopy, EditPaste, EditSelectAll})
        edit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The receivers are free functions; giving `this` as context drops the connections when
    // MenuActions is destroyed.
    connect(EditUndo, &QAction::triggered, this, &EditCommands::undo);
    connect(EditCut, &QAction::triggered, this, &EditCommands::cut);
    connect(EditCopy, &QAction::triggered, this, &EditCommands::copy);
    connect(EditPaste, &QAction::triggered, this, &EditCommands::paste);
    connect(EditClear, &QAction::triggered, this, &EditCommands::clear);
    connect(EditSelectAll, &QAction::triggered, this, &EditCommands::selectAll);
}

// The separator names come from the caller so each bar keeps its own object names for the same
// layout.
void MenuActions::addFileAndEdit(QMenuBar *bar, const char *separatorAfterUndo,
                                 const char *separatorBeforeSelectAll) const
{
    QMenu *file = menu(bar, "FileMenu", tr("&File"));
    file->addAction(FilePrintHelp);
    file->addAction(FileQuit);
    QMenu *edit = menu(bar, "EditMenu", tr("&Edit"));
    edit->addAction(EditUndo);
    separator(edit, separatorAfterUndo);
    edit->addAction(EditCut);
    edit->addAction(EditCopy);
    edit->addAction(EditPaste);
    edit->addAction(EditClear);
    separator(edit, separatorBeforeSelectAll);
    edit->addAction(EditSelectAll);
}

QMenuBar *MenuActions::MenuBar1(QWidget *parent) const
{
    // The new bar belongs to `parent` and is deleted with it; the actions it shows are not.
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    addFileAndEdit(bar, "UntitledMenu1", "UntitledMenu0");
    menu(bar, "ScoresMenu", tr("Scores"))->addAction(ScoresShowScores);
    menu(bar, "MaintenanceMenu", tr("Maintenance"))->addAction(MaintenanceShow);
    QMenu *sound = menu(bar, "SoundMenu", tr("Sound"));
    sound->addAction(SoundOn);
    sound->addAction(SoundOff);
    menu(bar, "CheckForUpdateMenu", tr("Check For Update"))->addAction(CheckForUpdateCheckNow);
    QMenu *help = menu(bar, "HelpMenu", tr("Quillora Help"));
    help->addAction(HelpShow);
    help->addAction(QuilloraHelpAbout);
    return bar;
}

QMenuBar *MenuActions::MenuBar2(QWidget *parent) const
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar2"));
    addFileAndEdit(bar, "EditSeparator1", "EditSeparator2");
    return bar;
}

// Only Print Help and Quit are added, so a window without a bar still answers Ctrl+P and Ctrl+Q
// while it is active.
void MenuActions::addShortcutsTo(QWidget *window) const
{
    window->addActions({FilePrintHelp, FileQuit});
}

namespace EditCommands {

namespace {

// Runs the command on the focused line edit or text area, if any.
template<typename OnLine, typename OnArea> void apply(OnLine onLine, OnArea onArea)
{
    // A focused line edit wins; only when there is none is a focused plain text area tried, and
    // with neither the command does nothing.
    if (QLineEdit *e = focusedLineEdit())
        (e->*onLine)();
    else if (QPlainTextEdit *t = focusedTextArea())
        (t->*onArea)();
}

void removeSelection(QPlainTextEdit *t)
{
    // A read-only area keeps its text; the cursor is a copy, but removing through it changes the
    // shared document.
    if (!t->isReadOnly())
        t->textCursor().removeSelectedText();
}

} // namespace

void undo()
{
    apply(&QLineEdit::undo, &QPlainTextEdit::undo);
}

void cut()
{
    apply(&QLineEdit::cut, &QPlainTextEdit::cut);
}

void copy()
{
    apply(&QLineEdit::copy, &QPlainTextEdit::copy);
}

void paste()
{
    apply(&QLineEdit::paste, &QPlainTextEdit::paste);
}

void clear()
{
    if (QLineEdit *e = focusedLineEdit()) {
        // QLineEdit::del removes the character after the cursor when nothing is selected, so it is
        // called only with a selection; unlike Cut, nothing goes to the clipboard.
        if (e->hasSelectedText() && !e->isReadOnly())
            e->del();
    } else if (QPlainTextEdit *t = focusedTextArea()) {
        removeSelection(t);
    }
}

void selectAll()
{
    apply(&QLineEdit::selectAll, &QPlainTextEdit::selectAll);
}

} // namespace EditCommands

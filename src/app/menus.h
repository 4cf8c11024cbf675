#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

// One QAction per menu item, shared by every menu bar that shows the item,
// so a check mark set anywhere shows everywhere and a shortcut works in
// every window that carries the bar.
class MenuActions : public QObject
{
    Q_OBJECT
public:
    explicit MenuActions(QObject *parent = nullptr);

    QAction *FilePrintHelp, *FileQuit;
    QAction *EditUndo, *EditCut, *EditCopy, *EditPaste, *EditClear, *EditSelectAll;
    QAction *ScoresShowScores, *MaintenanceShow, *SoundOn, *SoundOff;
    QAction *CheckForUpdateCheckNow, *HelpShow, *QuilloraHelpAbout;

    // The main window's bar: File, Edit, Scores, Maintenance, Sound,
    // Check For Update, Quillora Help.
    QMenuBar *MenuBar1(QWidget *parent) const;
    // The Help window's bar: File and Edit.
    QMenuBar *MenuBar2(QWidget *parent) const;
    // The items' shortcuts, for a window that shows no bar of its own.
    void addShortcutsTo(QWidget *window) const;

private:
    void addFileAndEdit(QMenuBar *bar, const char *separatorAfterUndo,
                        const char *separatorBeforeSelectAll) const;
};

// The Edit items act on the text field that has the keyboard focus.
namespace EditCommands {
void undo();
void cut();
void copy();
void paste();
void clear();
void selectAll();
} // namespace EditCommands

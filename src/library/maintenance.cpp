/*
 * The quote maintenance window: a table view over the application's quote table, fields to add a
 * row, and buttons to delete, sort, clear, restore the built-in list, load, save and put the
 * window away. Every change goes through the table model, whose reset, insert and remove signals
 * refresh the row count shown. The left Shift key, read when a button acts, switches sorting from
 * the author column to the quote column. Which of Add Row and Delete Row is the default button
 * follows the last place the player worked in.
 */
#include "maintenance.h"

#include "app/app.h"
#include "library/quoteformat.h"
#include "library/quotetable.h"
#include "platform/controls.h"
#include "platform/defaultbutton.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/storage.h"

#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

Maintenance::Maintenance(App &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_table(app.quoteTable())
{
    setObjectName(QStringLiteral("Maintenance"));
    setWindowTitle(tr("Quote Maintenance"));
    // No close box: "Close Window" puts the window away. The content is tall
    // enough for the row of Load File, Save File and Sort Table.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(586, 430);
    // Asking for the key's instance here makes it exist before any button reads its state.
    m_leftShift = [] { return LeftShiftKey::instance().isDown(); };
    LeftShiftKey::instance();

    auto label = [&](const char *name, const QString &text, QRect geometry, Qt::Alignment align) {
        return makeLabel(this, name, geometry, text, arialFont(12, true), align);
    };
    auto button = [&](const char *name, const QString &text, QRect geometry) {
        return makeButton(this, name, geometry, text, arialFont(12, true));
    };
    auto field = [&](const char *name, QRect geometry) {
        auto *f = new QLineEdit(this);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(geometry);
        f->setFont(arialFont(12, false));
        return f;
    };

    // In tab order.
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("Wordwell"));
    m_list->setGeometry(18, 36, 550, 169);
    m_list->setFont(arialFont(12, false));
    m_list->setModel(&m_table);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    // Fixed row heights: nothing is measured row by row, however long the table.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(18);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The author column is 550 / 4 = 137 pixels wide; the quote column stretches over the rest.
    m_list->setColumnWidth(0, 550 / 4);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_list->setWordWrap(false);
    m_list->setAccessibleName(tr("Quotes"));
    label("StaticText1", tr("Number of rows:"), {18, 226, 122, 20}, Qt::AlignRight);
    m_numRows = label("NumRows", QString(), {149, 226, 65, 20}, Qt::AlignLeft);
    m_numRows->setAccessibleName(tr("Number of rows"));
    m_deleteRow = button("DeleteRow", tr("Delete Selected Row"), {218, 327, 157, 20});
    m_addRow = button("AddRow", tr("Add Row"), {34, 327, 85, 20});
    m_newState = field("NewState", {18, 288, 135, 22});
    m_newCapital = field("NewCapital", {157, 288, 409, 22});
    // A quote typed here is held to 75 characters.
    m_newCapital->setMaxLength(75);
    auto *sortTable = button("SortTable", tr("Sort Table"), {484, 398, 96, 20});
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator2"));
    separator->setGeometry(18, 256, 550, 10);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    label("StaticText2", tr("Author"), {21, 266, 132, 20}, Qt::AlignHCenter)->setBuddy(m_newState);
    label("StaticText3", tr("Quote"), {161, 266, 398, 20}, Qt::AlignHCenter)
        ->setBuddy(m_newCapital);
    auto *loadFile = button("LoadFile", tr("Load File"), {159, 398, 80, 20});
    auto *saveFile = button("SaveFile", tr("Save File"), {388, 398, 80, 20});
    auto *clearTable = button("ClearTable", tr("Clear Table"), {448, 226, 96, 20});
    auto *useDefault = button("UseDefaultList", tr("Use Default List"), {236, 226, 120, 20});
    label("StaticText4", tr("Author"), {15, 16, 138, 20}, Qt::AlignHCenter);
    label("StaticText5", tr("Quote"), {149, 16, 403, 20}, Qt::AlignHCenter);
    auto *closeWindow = button("CloseWindow", tr("Close Window"), {448, 327, 104, 20});

    // Pressing a row makes Delete the default button, and typing an author makes Add the default,
    // so Return acts on what the player last touched.
    connect(m_list, &QAbstractItemView::pressed, this, [this] {
        m_addRow->setDefault(false);
        m_deleteRow->setDefault(true);
    });
    connect(m_newState, &QLineEdit::textChanged, this, [this] {
        m_deleteRow->setDefault(false);
        m_addRow->setDefault(true);
    });
    connect(m_addRow, &QPushButton::clicked, this, &Maintenance::AddRow_Action);
    connect(m_deleteRow, &QPushButton::clicked, this, &Maintenance::DeleteRow_Action);
    connect(sortTable, &QPushButton::clicked, this, &Maintenance::SortTable_Action);
    connect(loadFile, &QPushButton::clicked, this, &Maintenance::LoadFile_Action);
    connect(saveFile, &QPushButton::clicked, this, &Maintenance::SaveFile_Action);
    connect(clearTable, &QPushButton::clicked, this, &Maintenance::ClearTable_Action);
    connect(useDefault, &QPushButton::clicked, this, &Maintenance::UseDefaultList_Action);
    connect(closeWindow, &QPushButton::clicked, this, &Maintenance::CloseWindow_Action);
    // The count label follows every reset, insertion and removal, whichever button or edit made
    // it.
    connect(&m_table, &QAbstractItemModel::modelReset, this, &Maintenance::showCount);
    connect(&m_table, &QAbstractItemModel::rowsInserted, this, &Maintenance::showCount);
    connect(&m_table, &QAbstractItemModel::rowsRemoved, this, &Maintenance::showCount);
    DefaultButtonKeys::install(this);
    showCount();
}

void Maintenance::showCount()
{
    // NoRows keeps the row count as shown on the label.
    NoRows = m_table.rowCount();
    m_numRows->setText(m_table.countText());
}

void Maintenance::AddRow_Action()
{
    // A row needs an author; an empty quote is accepted, and with an empty author nothing is
    // added.
    if (!m_newState->text().isEmpty()) {
        const QString author = m_newState->text(), quote = m_newCapital->text();
        m_newState->clear();
        m_newCapital->clear();
        m_newState->setFocus();
        // Added and sorted in one step (by quote while the left Shift key is
        // down), so that a large table takes the row without a full sort.
        m_table.addRowSorted(author, quote, m_leftShift() ? 1 : 0);
    }
    // Add stops being the default whether or not a row was added.
    m_addRow->setDefault(false);
}

void Maintenance::DeleteRow_Action()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // The selection allows a single row, so at most one row is removed; with none selected nothing
    // happens.
    if (!rows.isEmpty())
        m_table.removeRows(rows.first().row(), 1);
    m_deleteRow->setDefault(false);
}

void Maintenance::SortTable_Action()
{
    // Column 0 is the author and column 1 the quote, chosen by the left Shift key.
    m_table.sortByColumn(m_leftShift() ? 1 : 0);
}

void Maintenance::ClearTable_Action()
{
    // The table is cleared only when the player confirms.
    if (m_app.dialogs().confirm(this,
                                QStringLiteral("Last chance - I'm going to clear the table!")))
        m_table.clearRows();
}

void Maintenance::UseDefaultList_Action()
{
    m_table.restoreDefaults();
}

void Maintenance::LoadFile_Action()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = m_app.dialogs().openFile(this, tr("Select a Text file"), folder);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The table is replaced only once the file has been read.
    QByteArray bytes;
    QString why;
    if (!readWholeFile(path, &bytes, &why)) {
        m_app.dialogs().message(this,
                                tr("The file %1 could not be read: %2")
                                    .arg(QDir::toNativeSeparators(path),
                                         why.isEmpty() ? tr("it does not exist") : why));
        return;
    }
    m_table.replaceAll(QuoteFormat::parse(std::move(bytes)));
}

void Maintenance::SaveFile_Action()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = m_app.dialogs().saveFile(this, folder);
    if (path.isEmpty())
        return;
    QString why;
    // The table is written in the quote file format; a failed save leaves the table as it was and
    // shows the reason.
    if (!saveFileAtomically(path, QuoteFormat::serialize(m_table.store()), &why))
        m_app.dialogs().message(
            this,
            tr("The file %1 could not be saved: %2").arg(QDir::toNativeSeparators(path), why));
}

void Maintenance::CloseWindow_Action()
{
    // Ending with Accepted hides the window, and a modal run of it returns at this point.
    done(QDialog::Accepted);
}

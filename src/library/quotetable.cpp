/*
 * Presents a QuoteStore as a flat two-column Qt model. Each change goes through the matching
 * begin/end, reset or layout signals, so views stay in step. m_sortedBy records the column the
 * rows are known to be ordered by. Appends, replacements and edits to that column reset it to -1.
 * addRowSorted() uses it to choose between a binary-search insert and a full re-sort.
 */
#include "quotetable.h"

#include "core/textfuncs.h"
#include "defaultquotes.h"

QuoteTable::QuoteTable(QObject *parent) : QAbstractTableModel(parent) { }

int QuoteTable::rowCount(const QModelIndex &parent) const
{
    // A valid parent means children of a cell were asked for, and this flat table has none.
    return parent.isValid() ? 0 : m_store.rowCount();
}

int QuoteTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant QuoteTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::EditRole)
        return m_store.cell(index.row(), index.column());
    if (role == Qt::DisplayRole) {
        // A list cell shows at most a few thousand characters: laying out a
        // text of megabytes would freeze the window. Editing gets it all.
        const QByteArrayView utf8 = m_store.cellUtf8(index.row(), index.column());
        // The cut is by bytes: with MaxShownBytes at 4000, a 4001-byte cell shows its first 4000
        // bytes and an ellipsis, and a character split by the cut decodes as a replacement
        // character.
        if (utf8.size() <= MaxShownBytes)
            return m_store.cell(index.row(), index.column());
        return QString::fromUtf8(utf8.first(MaxShownBytes)) + QChar(0x2026);
    }
    return {};
}

bool QuoteTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    m_store.setCell(index.row(), index.column(), value.toString());
    // Only an edit in the sorted column can break the order; editing the other column keeps
    // m_sortedBy.
    if (index.column() == m_sortedBy)
        m_sortedBy = -1;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags QuoteTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant QuoteTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && (section == 0 || section == 1))
        return section == 0 ? tr("Author") : tr("Quote");
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool QuoteTable::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_store.rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    // Removing at the same index count times deletes the block, since each removal shifts the next
    // row into that place.
    for (int i = 0; i < count; ++i)
        m_store.removeAt(row);
    endRemoveRows();
    return true;
}

void QuoteTable::addRow(const QString &author, const QString &quote)
{
    const int row = m_store.rowCount();
    beginInsertRows({}, row, row);
    m_store.append(author, quote);
    endInsertRows();
    // An appended row may be out of order, so the sorted column is forgotten.
    m_sortedBy = -1;
}

void QuoteTable::addRowSorted(const QString &author, const QString &quote, int column)
{
    if (column != m_sortedBy) {
        addRow(author, quote);
        sortByColumn(column);
        return;
    }
    // After every row that does not sort after it: where a stable sort of
    // the table with the row appended would put it.
    const QString &key = column == 0 ? author : quote;
    // Upper-bound search: with authors a, b, b, c and key "B", mid 2 compares equal so low becomes
    // 3, and mid 3 ("c") sets high to 3, giving 3, after both b rows.
    int low = 0, high = m_store.rowCount();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (QString::compare(m_store.cell(mid, column), key, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    // m_sortedBy stays set because the row goes exactly where the sort would put it.
    beginInsertRows({}, low, low);
    m_store.insert(low, author, quote);
    endInsertRows();
}

// The requested order is ignored; sorting is always ascending.
void QuoteTable::sort(int column, Qt::SortOrder)
{
    sortByColumn(column);
}

void QuoteTable::sortByColumn(int column)
{
    if (column != 0 && column != 1)
        return;
    const std::vector<int> order = m_store.sortedOrder(column);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Move the views' persistent indexes (selection, current cell) along.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    if (!before.isEmpty()) {
        // Inverts the permutation: order {2,0,1} gives newPosition {1,2,0}, meaning old row 0
        // moves to position 1.
        std::vector<int> newPosition(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            newPosition[size_t(order[i])] = int(i);
        after.reserve(before.size());
        for (const QModelIndex &idx : before)
            after.append(index(newPosition[size_t(idx.row())], idx.column()));
    }
    // The rows are reordered between the two layout signals, before the persistent indexes are
    // moved, so views never see rows and indexes out of step.
    m_store.applyOrder(order);
    m_sortedBy = column;
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void QuoteTable::clearRows()
{
    replaceAll({});
}

void QuoteTable::restoreDefaults()
{
    // The defaults are built in a local store and swapped in with one reset, so views never see a
    // partly filled table.
    QuoteStore store;
    store.reserve(int(defaultQuotes().size()));
    for (const DefaultQuote &q : defaultQuotes())
        store.appendUtf8(q.author, q.quote);
    replaceAll(std::move(store));
}

void QuoteTable::replaceAll(QuoteStore store)
{
    // A reset is used instead of row signals because any row may differ; the new rows' order is
    // unknown, so m_sortedBy is cleared.
    beginResetModel();
    m_store = std::move(store);
    m_sortedBy = -1;
    endResetModel();
}

QString QuoteTable::countText() const
{
    return groupedCount(m_store.rowCount());
}

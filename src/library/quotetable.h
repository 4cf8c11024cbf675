#pragma once

#include "quotestore.h"

#include <QAbstractTableModel>

// The quote table: the rows of (author, quote) the quiz draws from, as the
// maintenance window shows and edits them. Column 0 is the author, column 1
// the quote.
class QuoteTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxShownBytes = 4000;

    explicit QuoteTable(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QString author(int row) const { return m_store.author(row); }
    QString quote(int row) const { return m_store.quote(row); }

    // Appends a row at the end (the table is not re-sorted).
    void addRow(const QString &author, const QString &quote);
    // Adds a row and sorts the table by the column, as addRow() followed by
    // sortByColumn() would; when the table is known to be sorted by that
    // column already, the row is put straight into its place.
    void addRowSorted(const QString &author, const QString &quote, int column);
    // Sorts ascending by the column, ignoring letter case; equal texts keep
    // their order.
    void sortByColumn(int column);
    // Removes every row.
    void clearRows();
    // Replaces every row with the built-in list, in its stored order.
    void restoreDefaults();
    // Replaces every row with the given ones.
    void replaceAll(QuoteStore store);

    const QuoteStore &store() const { return m_store; }

    // The row count as the maintenance window shows it: "1,000,000".
    QString countText() const;

private:
    QuoteStore m_store;
    int m_sortedBy = -1; // the column the rows are known to be sorted by, or -1
};

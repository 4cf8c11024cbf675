#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The quote table's rows, kept compactly: every text lives in one UTF-8
// buffer and a row is four numbers into it. A loaded library file becomes
// the buffer as it is, so loading builds no strings; a QString is made only
// when a cell is asked for. Copies share the buffer until one of them is
// changed.
//
// Texts are stored byte for byte: bytes that are not valid UTF-8 show as
// replacement characters but are written back unchanged.
class QuoteStore
{
public:
    enum Column { Author = 0, Quote = 1 };

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    QString cell(int row, int column) const;
    QString author(int row) const { return cell(row, Author); }
    QString quote(int row) const { return cell(row, Quote); }
    QByteArrayView cellUtf8(int row, int column) const;

    void append(const QString &author, const QString &quote);
    void appendUtf8(QByteArrayView author, QByteArrayView quote);
    void insert(int row, const QString &author, const QString &quote);
    void setCell(int row, int column, const QString &text);
    void removeAt(int row);
    void clear();
    void reserve(int rows) { m_rows.reserve(size_t(rows)); }

    // Order of the rows sorted ascending by one column, ignoring letter
    // case as QString::compare(..., Qt::CaseInsensitive) does; rows with
    // equal texts keep their order. order[i] is the old
    // position of the row that goes to position i.
    std::vector<int> sortedOrder(int column) const;
    void applyOrder(const std::vector<int> &order);

    // Bytes held for texts no row uses any more (left by edits and deletes).
    qsizetype unusedBytes() const;

    friend bool operator==(const QuoteStore &a, const QuoteStore &b);

private:
    friend class QuoteFormat;
    struct Row
    {
        qint64 authorOffset;
        qint64 quoteOffset;
        qint32 authorLength;
        qint32 quoteLength;
    };
    qint64 store(QByteArrayView text);
    void compactIfWasteful();

    QByteArray m_text;
    std::vector<Row> m_rows;
    qsizetype m_liveBytes = 0;
};

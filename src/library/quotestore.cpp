/*
 * Keeps every cell as a slice of one append-only UTF-8 buffer. Adding or editing text appends its
 * bytes and points the row at them, while deleting or overwriting only lowers the live byte count.
 * Once the dead bytes pass both 4 MiB and the live count, the store rebuilds itself compactly.
 * Sorting builds a separate case-folded copy of one column and returns a permutation, which
 * applyOrder() applies by moving Row records only.
 */
#include "quotestore.h"

#include "core/lines.h"

#include <algorithm>
#include <string_view>

namespace {

inline unsigned char foldAscii(unsigned char c)
{
    // Folds A to Z only; it is used only on pure-ASCII text, where this gives the same result as
    // full case folding.
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

} // namespace

QByteArrayView QuoteStore::cellUtf8(int row, int column) const
{
    const Row &r = m_rows[size_t(row)];
    return column == Author ? QByteArrayView(m_text.constData() + r.authorOffset, r.authorLength)
                            : QByteArrayView(m_text.constData() + r.quoteOffset, r.quoteLength);
}

QString QuoteStore::cell(int row, int column) const
{
    return decodeUtf8(cellUtf8(row, column));
}

// Returns where the new text begins; the caller must take away the bytes it replaces from the live
// count, as setCell() does.
qint64 QuoteStore::store(QByteArrayView text)
{
    const qint64 offset = m_text.size();
    m_text.append(text);
    m_liveBytes += text.size();
    return offset;
}

void QuoteStore::appendUtf8(QByteArrayView author, QByteArrayView quote)
{
    Row r;
    r.authorOffset = store(author);
    r.authorLength = qint32(author.size());
    r.quoteOffset = store(quote);
    r.quoteLength = qint32(quote.size());
    m_rows.push_back(r);
}

void QuoteStore::insert(int row, const QString &author, const QString &quote)
{
    appendUtf8(author.toUtf8(), quote.toUtf8());
    // The row is appended last and then rotated into place, so every row from row onward moves
    // down one; row must lie in 0..rowCount().
    std::rotate(m_rows.begin() + row, m_rows.end() - 1, m_rows.end());
}

void QuoteStore::append(const QString &author, const QString &quote)
{
    appendUtf8(author.toUtf8(), quote.toUtf8());
}

void QuoteStore::setCell(int row, int column, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Row &r = m_rows[size_t(row)];
    if (column == Author) {
        // The old text stays in the buffer as dead bytes, and only the live count drops.
        m_liveBytes -= r.authorLength;
        r.authorOffset = store(utf8);
        r.authorLength = qint32(utf8.size());
    } else {
        m_liveBytes -= r.quoteLength;
        r.quoteOffset = store(utf8);
        r.quoteLength = qint32(utf8.size());
    }
    compactIfWasteful();
}

void QuoteStore::removeAt(int row)
{
    const Row &r = m_rows[size_t(row)];
    m_liveBytes -= r.authorLength + r.quoteLength;
    m_rows.erase(m_rows.begin() + row);
    compactIfWasteful();
}

void QuoteStore::clear()
{
    // Assigning an empty vector also gives up its capacity, which clear() would keep.
    m_rows = {};
    m_text = {};
    m_liveBytes = 0;
}

qsizetype QuoteStore::unusedBytes() const
{
    return m_text.size() - m_liveBytes;
}

void QuoteStore::compactIfWasteful()
{
    // Edits append their text, so the buffer only grows; rebuild it once
    // more than half of a sizeable buffer is dead.
    if (unusedBytes() < 4 * 1024 * 1024 || unusedBytes() < m_liveBytes)
        return;
    QuoteStore fresh;
    fresh.m_text.reserve(m_liveBytes);
    fresh.m_rows.reserve(m_rows.size());
    // Copying through appendUtf8 recounts live bytes from the kept cells only, so the fresh store
    // starts with no unused bytes.
    for (int i = 0; i < rowCount(); ++i)
        fresh.appendUtf8(cellUtf8(i, Author), cellUtf8(i, Quote));
    *this = std::move(fresh);
}

std::vector<int> QuoteStore::sortedOrder(int column) const
{
    // Each text is case folded once into one shared buffer; the sort then
    // compares folded UTF-16 units, which orders exactly as
    // QString::compare(..., Qt::CaseInsensitive), without building strings
    // while it sorts. The first four units, packed, settle most comparisons.
    struct Entry
    {
        quint64 key;
        quint32 offset;
        quint32 length;
        int row;
    };
    std::vector<char16_t> folded;
    folded.reserve(size_t(m_liveBytes));
    std::vector<Entry> entries(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QByteArrayView text = cellUtf8(int(i), column);
        const size_t offset = folded.size();
        bool ascii = true;
        for (char c : text)
            ascii &= static_cast<unsigned char>(c) < 0x80;
        // Pure-ASCII text skips the UTF-8 decode and the QString allocation.
        if (ascii) {
            for (char c : text)
                folded.push_back(char16_t(foldAscii(static_cast<unsigned char>(c))));
        } else {
            const QString f = decodeUtf8(text).toCaseFolded();
            folded.insert(folded.end(), f.utf16(), f.utf16() + f.size());
        }
        const size_t length = folded.size() - offset;
        quint64 key = 0;
        // The units are packed with the first one highest, so comparing keys as integers matches
        // comparing the first four units; shorter text pads with 0. Example: "ab" gives
        // 0x0061006200000000.
        for (size_t k = 0; k < 4; ++k)
            key = (key << 16) | (k < length ? folded[offset + k] : 0);
        entries[i] = {key, quint32(offset), quint32(length), int(i)};
    }

    // base is taken only once folded is complete, because earlier pushes could reallocate it; this
    // is why entries hold offsets.
    const char16_t *base = folded.data();
    std::stable_sort(entries.begin(), entries.end(), [base](const Entry &x, const Entry &y) {
        if (x.key != y.key)
            return x.key < y.key;
        // The keys are equal here, so the full comparison of the folded views decides, and a
        // shorter prefix sorts first.
        return std::u16string_view(base + x.offset, x.length)
            < std::u16string_view(base + y.offset, y.length);
    });

    std::vector<int> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
    return order;
}

void QuoteStore::applyOrder(const std::vector<int> &order)
{
    // order must be a permutation of the row indexes; the text buffer and the live count stay as
    // they are.
    std::vector<Row> rows(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        rows[i] = m_rows[size_t(order[i])];
    m_rows = std::move(rows);
}

bool operator==(const QuoteStore &a, const QuoteStore &b)
{
    // Only cell bytes are compared, so stores with different buffers, offsets or dead bytes are
    // equal when their rows match.
    if (a.rowCount() != b.rowCount())
        return false;
    for (int i = 0; i < a.rowCount(); ++i) {
        if (a.cellUtf8(i, QuoteStore::Author) != b.cellUtf8(i, QuoteStore::Author)
            || a.cellUtf8(i, QuoteStore::Quote) != b.cellUtf8(i, QuoteStore::Quote))
            return false;
    }
    return true;
}

#include "quotestore.h"

#include <algorithm>
#include <cstring>

namespace {

inline unsigned char foldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// The first eight bytes of a text, ASCII letters folded, big-endian, zero
// padded: comparing two keys orders the texts as the full comparison does,
// as long as neither key holds a non-ASCII byte (bit 7 set in some byte).
inline quint64 prefixKey(QByteArrayView text)
{
    quint64 key = 0;
    const qsizetype n = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < 8; ++i)
        key = (key << 8) | (i < n ? foldAscii(static_cast<unsigned char>(text[i])) : 0);
    return key;
}

constexpr quint64 kHighBits = 0x8080808080808080ull;

} // namespace

QByteArrayView QuoteStore::cellUtf8(int row, int column) const
{
    const Row &r = m_rows[size_t(row)];
    return column == Author ? QByteArrayView(m_text.constData() + r.authorOffset, r.authorLength)
                            : QByteArrayView(m_text.constData() + r.quoteOffset, r.quoteLength);
}

QString QuoteStore::cell(int row, int column) const
{
    return QString::fromUtf8(cellUtf8(row, column));
}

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

void QuoteStore::append(const QString &author, const QString &quote)
{
    appendUtf8(author.toUtf8(), quote.toUtf8());
}

void QuoteStore::setCell(int row, int column, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Row &r = m_rows[size_t(row)];
    if (column == Author) {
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
    for (int i = 0; i < rowCount(); ++i)
        fresh.appendUtf8(cellUtf8(i, Author), cellUtf8(i, Quote));
    *this = std::move(fresh);
}

int QuoteStore::compareCaseInsensitive(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80) {
            // Everything before is the same ASCII text, so the full Unicode
            // comparison decides exactly as it would have from the start.
            return QString::compare(QString::fromUtf8(a.sliced(i)),
                                    QString::fromUtf8(b.sliced(i)), Qt::CaseInsensitive);
        }
        const unsigned char fa = foldAscii(ca), fb = foldAscii(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<int> QuoteStore::sortedOrder(int column) const
{
    struct Entry
    {
        quint64 key;
        int row;
    };
    std::vector<Entry> entries(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        entries[i] = {prefixKey(cellUtf8(int(i), column)), int(i)};

    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &x, const Entry &y) {
        if (x.key != y.key && !((x.key | y.key) & kHighBits))
            return x.key < y.key;
        return compareCaseInsensitive(cellUtf8(x.row, column), cellUtf8(y.row, column)) < 0;
    });

    std::vector<int> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
    return order;
}

void QuoteStore::applyOrder(const std::vector<int> &order)
{
    std::vector<Row> rows(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        rows[i] = m_rows[size_t(order[i])];
    m_rows = std::move(rows);
}

bool operator==(const QuoteStore &a, const QuoteStore &b)
{
    if (a.rowCount() != b.rowCount())
        return false;
    for (int i = 0; i < a.rowCount(); ++i) {
        if (a.cellUtf8(i, QuoteStore::Author) != b.cellUtf8(i, QuoteStore::Author)
            || a.cellUtf8(i, QuoteStore::Quote) != b.cellUtf8(i, QuoteStore::Quote))
            return false;
    }
    return true;
}

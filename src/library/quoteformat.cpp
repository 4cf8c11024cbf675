/*
 * Converts between raw file bytes and a QuoteStore. parse() turns UTF-16 input into UTF-8, then
 * walks the buffer once and records each line's author and quote as offsets and lengths into that
 * same buffer. That buffer becomes the store's text, so no per-row strings are built. serialize()
 * sizes its output exactly from the stored UTF-8 cells and then writes them. read() and write()
 * wrap these two over a QIODevice and pass on the device's error string when they fail.
 */
#include "quoteformat.h"

#include "core/lines.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// UTF-16 text (recognised by its byte-order mark) is turned into UTF-8.
QByteArray toUtf8IfUtf16(QByteArray bytes)
{
    // Only a leading byte-order mark selects UTF-16; any other input is returned untouched and
    // treated as UTF-8 bytes.
    const bool le = bytes.startsWith("\xFF\xFE");
    const bool be = bytes.startsWith("\xFE\xFF");
    if (!le && !be)
        return bytes;
    QStringDecoder decode(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    // The two mark bytes are dropped before decoding, so they do not become a character in the
    // output.
    const QString text = decode(QByteArrayView(bytes).sliced(2));
    return text.toUtf8();
}

} // namespace

QuoteStore QuoteFormat::parse(QByteArray bytes)
{
    bytes = toUtf8IfUtf16(std::move(bytes));
    QuoteStore store;
    const char *const base = bytes.constData();
    const char *p = base;
    const char *const end = base + bytes.size();
    // Skipping the UTF-8 mark only advances p, and offsets stay relative to base, so the mark
    // stays in m_text but lies outside every row.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        p += 3;

    // One pass: memchr finds each LF, and any CR inside the stretch up to it
    // also ends a line. Empty pieces (blank lines, the gap in CRLF) are skipped.
    store.m_rows.reserve(size_t(bytes.size() / 64 + 1));
    auto addLine = [&](const char *line, const char *lineEnd) {
        if (line == lineEnd)
            return;
        // Lengths are kept in 32 bits; a longer piece is cut (files are
        // limited well below that size anyway).
        const qsizetype len = std::min<qsizetype>(lineEnd - line, INT32_MAX);
        const char *tab = static_cast<const char *>(std::memchr(line, '\t', size_t(len)));
        QuoteStore::Row r;
        r.authorOffset = line - base;
        // With no TAB the whole line is the author; the empty quote is placed at lineEnd so its
        // offset still points into the buffer.
        if (!tab) {
            r.authorLength = qint32(len);
            r.quoteOffset = lineEnd - base;
            r.quoteLength = 0;
        } else {
            r.authorLength = qint32(std::min<qsizetype>(tab - line, INT32_MAX));
            const char *quote = tab + 1;
            // Text after a second TAB belongs to no row: for "a\tb\tc" the quote is "b".
            const char *tab2
                = static_cast<const char *>(std::memchr(quote, '\t', size_t(lineEnd - quote)));
            r.quoteOffset = quote - base;
            r.quoteLength = qint32(std::min<qsizetype>((tab2 ? tab2 : lineEnd) - quote, INT32_MAX));
        }
        // Only bytes a row uses are counted as live, so line breaks, marks and text after a second
        // TAB start out as unused bytes.
        store.m_liveBytes += r.authorLength + r.quoteLength;
        store.m_rows.push_back(r);
    };

    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *stretchEnd = lf ? lf : end;
        // For "a\r\r\nb", the first stretch "a\r\r" yields "a" and an empty piece, which is
        // skipped; the next stretch yields "b".
        while (p < stretchEnd) {
            const char *cr
                = static_cast<const char *>(std::memchr(p, '\r', size_t(stretchEnd - p)));
            const char *lineEnd = cr ? cr : stretchEnd;
            addLine(p, lineEnd);
            p = cr ? cr + 1 : stretchEnd;
        }
        p = stretchEnd + 1;
    }
    store.m_text = std::move(bytes);
    return store;
}

QByteArray QuoteFormat::serialize(const QuoteStore &store)
{
    // Each row adds 2 bytes for its TAB and LF, so the buffer is exactly the final size.
    qsizetype total = 0;
    for (int i = 0; i < store.rowCount(); ++i)
        total += store.cellUtf8(i, QuoteStore::Author).size()
            + store.cellUtf8(i, QuoteStore::Quote).size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char *w = out.data();
    for (int i = 0; i < store.rowCount(); ++i) {
        const QByteArrayView a = store.cellUtf8(i, QuoteStore::Author);
        const QByteArrayView q = store.cellUtf8(i, QuoteStore::Quote);
        // An empty view may carry a null pointer, which memcpy must not receive even with a size
        // of zero.
        if (!a.isEmpty())
            std::memcpy(w, a.data(), size_t(a.size()));
        w += a.size();
        *w++ = '\t';
        if (!q.isEmpty())
            std::memcpy(w, q.data(), size_t(q.size()));
        w += q.size();
        *w++ = '\n';
    }
    // A first author that begins like a byte-order mark keeps those bytes.
    return guardLeadingMark(std::move(out));
}

bool QuoteFormat::read(QIODevice &device, QuoteStore *store, QString *errorString)
{
    if (!device.isReadable()) {
        if (errorString)
            *errorString = device.errorString();
        return false;
    }
    *store = parse(device.readAll());
    return true;
}

bool QuoteFormat::write(QIODevice &device, const QuoteStore &store, QString *errorString)
{
    const QByteArray bytes = serialize(store);
    if (device.write(bytes) != bytes.size()) {
        if (errorString)
            *errorString = device.errorString();
        return false;
    }
    return true;
}

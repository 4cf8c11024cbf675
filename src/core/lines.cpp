/*
 * Turns stored bytes into text and lines without losing a leading byte-order mark, and protects
 * text that begins like one before it is stored.
 */
#include "lines.h"

#include <QStringDecoder>

QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QByteArray guardLeadingMark(QByteArray bytes)
{
    // Adding a UTF-8 mark in front means a reader that drops one leading mark still gets the
    // original bytes back.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QStringList splitLines(const QByteArray &bytes, int maxLines)
{
    QStringList lines;
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    qsizetype i = start;
    while (i < n && lines.size() < maxLines) {
        const char c = bytes[i];
        // A CR followed by LF is one line end: for "a\r\nb" the CR ends "a", the LF is skipped and
        // the next line starts at "b".
        if (c == '\n' || c == '\r') {
            lines.append(decodeUtf8(QByteArrayView(bytes.constData() + start, i - start)));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // The last piece is added only when bytes remain, so "a\n" gives one line, while "a\n\nb"
    // gives "a", "" and "b".
    if (start < n && lines.size() < maxLines)
        lines.append(decodeUtf8(QByteArrayView(bytes.constData() + start, n - start)));
    return lines;
}

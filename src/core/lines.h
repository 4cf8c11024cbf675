#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// UTF-8 to text exactly: a byte-order mark at the start is kept as the
// character U+FEFF (QString::fromUtf8 drops it), invalid bytes become U+FFFD.
QString decodeUtf8(QByteArrayView bytes);

// Text that begins like a byte-order mark (UTF-8, or UTF-16 either way)
// would lose those bytes when read back: a real UTF-8 mark in front keeps
// it whole. Other text is returned as it is.
QByteArray guardLeadingMark(QByteArray bytes);

// Splits a small stored text file into its lines: LF, CRLF and CR each end
// a line, a UTF-8 byte-order mark is skipped, and blank lines are kept (a
// final line end does not start another line). At most maxLines are returned.
QStringList splitLines(const QByteArray &bytes, int maxLines);

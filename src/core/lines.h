#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Splits a small stored text file into its lines: LF, CRLF and CR each end
// a line, a UTF-8 byte-order mark is skipped, and blank lines are kept (a
// final line end does not start another line). At most maxLines are returned.
QStringList splitLines(const QByteArray &bytes, int maxLines);

#pragma once

#include "quotestore.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The line format shared by the quote library file and the text import and
// export: one row per line, author, one TAB, quote.
//
// Reading: LF, CRLF and CR all end a line; a UTF-8 byte-order mark is
// skipped and a UTF-16 one honoured; an empty line is skipped; the author is
// the text before the first TAB (the whole line when there is none), the
// quote the text between the first and the second TAB; nothing is trimmed.
// Writing: UTF-8, every line ended by LF.
class QuoteFormat
{
public:
    static QuoteStore parse(QByteArray bytes);
    static QByteArray serialize(const QuoteStore &store);

    // The same over a device; read() returns false (and sets errorString)
    // when the device cannot be read.
    static bool read(QIODevice &device, QuoteStore *store, QString *errorString = nullptr);
    static bool write(QIODevice &device, const QuoteStore &store, QString *errorString = nullptr);
};

// The high-score file reader: always ten rows, which a save writes back
// unchanged; ranking them ends and keeps every row.
#include "core/textfuncs.h"
#include "scores/highscoretable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<HighScoreTable::Entry> rows = HighScoreTable::parse(bytes);
    if (rows.size() != HighScoreTable::Rows)
        std::abort();
    if (HighScoreTable::parse(HighScoreTable::serialize(rows)) != rows)
        std::abort();
    rows.append({QStringLiteral("new"), Str(qint64(size) - 50)});
    HighScoreTable::rank(rows);
    if (rows.size() != HighScoreTable::Rows + 1)
        std::abort();
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (Val(rows[i - 1].score) < Val(rows[i].score))
            std::abort();
    return 0;
}

// The library and import reader: any bytes load without a crash, and what
// is loaded survives a save and a reload unchanged.
#include "library/quoteformat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QuoteStore first = QuoteFormat::parse(bytes);
    const QuoteStore again = QuoteFormat::parse(QuoteFormat::serialize(first));
    if (!(first == again))
        std::abort();
    // Sorting keeps every row.
    QuoteStore sorted = first;
    sorted.applyOrder(sorted.sortedOrder(QuoteStore::Author));
    if (sorted.rowCount() != first.rowCount())
        std::abort();
    return 0;
}

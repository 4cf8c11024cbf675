// Val on any text: never fails, never NaN; it agrees with Str on the
// numbers Str writes.
#include "core/textfuncs.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (std::isnan(Val(text)))
        std::abort();
    if (size >= sizeof(qint32)) {
        qint32 n;
        std::memcpy(&n, data, sizeof n);
        if (Val(Str(n)) != double(n))
            std::abort();
    }
    return 0;
}

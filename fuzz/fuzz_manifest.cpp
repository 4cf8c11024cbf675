// The manifest rules on any text: a value is always a piece of the text,
// and the version comparison and the message never fail.
#include "update/manifest.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *name : {"CurrentVersion", "Description", "Free"}) {
        const QString value = Manifest::returnValue(text, QString::fromLatin1(name));
        if (!value.isEmpty() && !text.contains(value))
            std::abort();
    }
    const QString version = Manifest::returnValue(text, QStringLiteral("CurrentVersion"));
    const bool current = Manifest::isCurrent(version, 1, 3, 0);
    if (current && !version.startsWith(u'1') && !version.startsWith(u'0')
        && !version.startsWith(u' ') && !version.startsWith(u'+') && !version.startsWith(u'\t'))
        std::abort();
    if (!Manifest::upgradeMessage(version, QStringLiteral("1.3.0"), current).contains(version))
        std::abort();
    return 0;
}

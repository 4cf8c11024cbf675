// The sound setting reader: on only for an exact "True" first line.
#include "app/soundsetting.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool on = SoundSetting::parse(bytes);
    const bool expected = bytes == "True" || bytes.startsWith("True\n")
        || bytes.startsWith("True\r") || bytes.startsWith("\xEF\xBB\xBFTrue");
    if (on && !expected)
        std::abort();
    return 0;
}

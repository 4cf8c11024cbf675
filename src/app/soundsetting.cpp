/*
 * Reads, interprets and writes the one-line sound setting kept in the preferences folder.
 */
#include "soundsetting.h"

#include "core/lines.h"
#include "platform/storage.h"

#include <QDir>
#include <QFileInfo>

namespace SoundSetting {

QString filePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("quotes.txt"));
}

bool read(const QString &folder)
{
    const QString path = filePath(folder);
    // When the file is missing and cannot be created, sound counts as on without any read.
    if (!QFileInfo::exists(path) && !write(folder, true))
        return true;
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, nullptr, 4096, true))
        return true;
    return parse(bytes);
}

bool parse(const QByteArray &bytes)
{
    // Only the first line counts, and splitLines drops its line end, so "True\r\n" means on while
    // "true" or " True" means off.
    const QStringList lines = splitLines(bytes.left(4096), 1);
    return !lines.isEmpty() && lines.first() == QLatin1String("True");
}

bool write(const QString &folder, bool soundOn, QString *errorString)
{
    return saveFileAtomically(filePath(folder), soundOn ? "True\n" : "False\n", errorString);
}

} // namespace SoundSetting

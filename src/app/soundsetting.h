#pragma once

#include <QString>

// The sound setting file, "quotes.txt" in the preferences folder: one line,
// "True" (sound on) or "False".
namespace SoundSetting {

QString filePath(const QString &folder);

// Reads the setting; a missing file is created holding "True" first. Only
// the first line counts, and only the exact word "True" means on. A file
// that cannot be read or created means on (nothing is written then).
bool read(const QString &folder);

// What a file's content means: only an exact "True" as the first line is on.
bool parse(const QByteArray &bytes);

// Replaces the file with the setting, atomically.
bool write(const QString &folder, bool soundOn, QString *errorString = nullptr);

} // namespace SoundSetting

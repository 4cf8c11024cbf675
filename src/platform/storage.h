#pragma once

#include <QByteArray>
#include <QString>

// The folder that holds the game's stored files (sound setting, quote
// library, high scores): the per-user configuration folder, created when
// it is missing.
QString preferencesFolder();

// Replaces the file at path with content, atomically: either the whole new
// content is there afterwards, or the old file is left as it was.
// Returns false and sets errorString when it could not be saved.
bool saveFileAtomically(const QString &path, const QByteArray &content,
                        QString *errorString = nullptr);

// Reads a stored file, at most maxBytes of it. Returns false when it does
// not exist or cannot be read (errorString says why; a missing file leaves
// it empty), and when it is larger than maxBytes unless the start of it is
// enough (truncate).
constexpr qint64 MaxLibraryBytes = qint64(1) << 30; // 1 GiB: some 15 million quotes
bool readWholeFile(const QString &path, QByteArray *content, QString *errorString = nullptr,
                   qint64 maxBytes = MaxLibraryBytes, bool truncate = false);

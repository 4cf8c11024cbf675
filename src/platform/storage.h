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

// Reads a whole stored file. Returns false when it does not exist or cannot
// be read (errorString says why; a missing file leaves it empty).
bool readWholeFile(const QString &path, QByteArray *content, QString *errorString = nullptr);

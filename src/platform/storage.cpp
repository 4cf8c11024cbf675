/*
 * File helpers for the stored game data: the per-user settings folder, atomic replacement of a
 * file through QSaveFile, and whole-file reads with a size cap. Failures come back as false plus
 * an optional reason.
 */
#include "storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Creating a folder that already exists succeeds, so this runs on every call.
    QDir().mkpath(folder);
    return folder;
}

bool saveFileAtomically(const QString &path, const QByteArray &content, QString *errorString)
{
    auto fail = [&](const QString &why) {
        if (errorString)
            *errorString = why;
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path)));

    QSaveFile file(path);
    // Without the fallback, a folder where no temporary file can be made fails the save rather
    // than overwriting the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    // QSaveFile may report a successful commit after a short write or a
    // failed flush, so every step is checked here before committing.
    const qint64 written = file.write(content);
    if (written != content.size() || !file.flush()) {
        const QString why = file.errorString();
        // Cancelling before commit drops the temporary file and leaves the old one untouched.
        file.cancelWriting();
        file.commit();
        return fail(why.isEmpty() ? QStringLiteral("the file could not be written") : why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool readWholeFile(const QString &path, QByteArray *content, QString *errorString, qint64 maxBytes,
                   bool truncate)
{
    QFile file(path);
    if (!file.exists()) {
        if (errorString)
            errorString->clear();
        return false;
    }
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (errorString)
            *errorString
                = QFileInfo(path).isDir() ? QStringLiteral("it is a folder") : file.errorString();
        return false;
    }
    // With truncate, an oversized file is cut at maxBytes instead; the message gives the size in
    // MiB, so the default 1 GiB shows as 1024.
    if (!truncate && file.size() > maxBytes) {
        if (errorString)
            *errorString = QStringLiteral("it is larger than %1 MiB").arg(maxBytes >> 20);
        return false;
    }
    *content = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}

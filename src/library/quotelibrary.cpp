/*
 * Loads and saves the quote table as the library file in a given folder, using QuoteFormat for the
 * bytes and the storage helpers for file access.
 */
#include "quotelibrary.h"

#include "platform/storage.h"
#include "quoteformat.h"
#include "quotetable.h"

#include <QDir>
#include <QFileInfo>

namespace QuoteLibrary {

QString filePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("quotemaintenance.txt"));
}

LoadResult load(const QString &folder, QuoteTable &table, QString *errorString)
{
    const QString path = filePath(folder);
    QByteArray bytes;
    QString why;
    if (!readWholeFile(path, &bytes, &why)) {
        table.restoreDefaults();
        if (errorString)
            *errorString = why;
        // A failure counts as Defaults only when no reason was given and the file does not exist;
        // otherwise it is Unreadable, so the caller can report why.
        return why.isEmpty() && !QFileInfo::exists(path) ? LoadResult::Defaults
                                                         : LoadResult::Unreadable;
    }
    table.replaceAll(QuoteFormat::parse(std::move(bytes)));
    return LoadResult::Loaded;
}

bool save(const QString &folder, const QuoteTable &table, QString *errorString)
{
    return saveFileAtomically(filePath(folder), QuoteFormat::serialize(table.store()), errorString);
}

} // namespace QuoteLibrary

#pragma once

#include <QString>

class QuoteTable;

// The quote library file, "quotemaintenance.txt" in the preferences folder:
// the quote table kept from one run to the next.
namespace QuoteLibrary {

QString filePath(const QString &folder);

enum class LoadResult {
    Loaded, // the file was read into the table
    Defaults, // there was no file: the table holds the built-in list
    Unreadable, // the file could not be read: the table holds the built-in list
};

// Replaces the table's rows with the file's, or with the built-in list when
// there is no file. An empty file gives an empty table.
LoadResult load(const QString &folder, QuoteTable &table, QString *errorString = nullptr);

// Replaces the file with the table, atomically; a failure leaves the old
// file as it was and says why.
bool save(const QString &folder, const QuoteTable &table, QString *errorString = nullptr);

} // namespace QuoteLibrary

/*
 * Tests the quote library format and its file handling. QuoteFormat turns bytes into a QuoteStore
 * of author and quote rows and back again, and QuoteLibrary loads and saves that table as a file
 * in a given folder. Reading accepts any mix of LF, CRLF and CR, UTF-8 or UTF-16 with a byte-order
 * mark, and bytes that are not valid text. Writing uses LF and gives those bytes back. Loading
 * tells apart a missing file, which gives the built-in defaults, an empty file, which gives an
 * empty table, and a file it refuses.
 */
#include "library/quoteformat.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "platform/storage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Rows = QList<QPair<QString, QString>>;
// Registers the row list with the meta-type system so it can serve as a column type in a
// data-driven test.
Q_DECLARE_METATYPE(Rows)

static Rows rowsOf(const QuoteStore &s)
{
    Rows rows;
    for (int i = 0; i < s.rowCount(); ++i)
        rows.append({s.author(i), s.quote(i)});
    return rows;
}

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened returns a marker that never equals real contents, so a
    // comparison fails instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // In a void helper, a failing QVERIFY or QCOMPARE only returns from the helper, and the test
    // goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

class TestQuoteLibrary : public QObject
{
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void writing();
    void roundTripKeepsBytes();
    void overDevices();
    void firstRunUsesDefaults();
    void emptyFileGivesEmptyTable();
    void saveThenLoad();
    void failedSaveKeepsOldFile();
    void hostileFiles();
};

void TestQuoteLibrary::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("expected");
    QTest::addRow("empty file") << QByteArray() << Rows {};
    QTest::addRow("LF") << QByteArray("a\t1\nb\t2\n") << Rows {{"a", "1"}, {"b", "2"}};
    QTest::addRow("CRLF") << QByteArray("a\t1\r\nb\t2\r\n") << Rows {{"a", "1"}, {"b", "2"}};
    // A lone CR ends a line too, and the last line needs no line end.
    QTest::addRow("CR") << QByteArray("a\t1\rb\t2") << Rows {{"a", "1"}, {"b", "2"}};
    QTest::addRow("mixed, no end") << QByteArray("a\t1\rb\t2\r\nc\t3\nd\t4")
                                   << Rows {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    // Empty lines, including an empty CRLF line, add no row and do not stop reading.
    QTest::addRow("blank lines skipped, reading goes on")
        << QByteArray("a\t1\nb\t2\n\nc\t3\n\r\n\nd\t4\n")
        << Rows {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    QTest::addRow("first line blank") << QByteArray("\na\t1\n") << Rows {{"a", "1"}};
    // A line with no TAB is all author, with an empty quote.
    QTest::addRow("no TAB") << QByteArray("Ann\n") << Rows {{"Ann", ""}};
    QTest::addRow("author and TAB only") << QByteArray("Ann\t\n") << Rows {{"Ann", ""}};
    QTest::addRow("lone TAB") << QByteArray("\t\n") << Rows {{"", ""}};
    // Only the text up to the second TAB is kept as the quote, and any further fields are dropped.
    QTest::addRow("third field dropped") << QByteArray("a\tb\tc\td\n") << Rows {{"a", "b"}};
    QTest::addRow("spaces kept") << QByteArray("  a \t b \n") << Rows {{"  a ", " b "}};
    QTest::addRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF"
                                             "a\t1\n")
                               << Rows {{"a", "1"}};
    QTest::addRow("UTF-8 text") << QByteArray("\xC3\x89mile\t\xE2\x80\xA6\n")
                                << Rows {{u"Émile"_qs, u"…"_qs}};
    // Fourteen bytes: the FF FE mark, then little-endian units for a, TAB, é, CR, LF and a final b
    // with no line end. The b gives a second row with an empty quote.
    QTest::addRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFE"
                                                      "a\0\t\0\xE9\0\r\0\n\0b\0",
                                                      14)
                                        << Rows {{"a", u"é"_qs}, {"b", ""}};
    // Eight bytes: the FE FF mark, then the big-endian units a, TAB, z.
    QTest::addRow("UTF-16 BE with BOM") << QByteArray("\xFE\xFF\0a\0\t\0z", 8) << Rows {{"a", "z"}};
    // NUL bytes are kept in the text, and the explicit length of 7 stops QByteArray from ending at
    // the first NUL.
    QTest::addRow("NUL bytes") << QByteArray(
        "a\0b\tq\0\n", 7) << Rows {{QString::fromLatin1("a\0b", 3), QString::fromLatin1("q\0", 2)}};
}

void TestQuoteLibrary::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, expected);
    const QuoteStore store = QuoteFormat::parse(bytes);
    QCOMPARE(rowsOf(store), expected);
}

void TestQuoteLibrary::writing()
{
    QuoteStore s;
    s.append(u"a"_qs, u"1"_qs);
    s.append(u" b"_qs, QString());
    // A row with both cells empty is written as a lone TAB, which reading turns back into a row
    // rather than a skipped blank line.
    s.append(QString(), QString());
    s.append(u"Émile"_qs, u"…"_qs);
    QCOMPARE(QuoteFormat::serialize(s), QByteArray("a\t1\n b\t\n\t\n\xC3\x89mile\t\xE2\x80\xA6\n"));
    // An empty store serializes to no bytes at all, not to a single newline.
    QCOMPARE(QuoteFormat::serialize(QuoteStore()), QByteArray());
    // Read back, it is the same table.
    QCOMPARE(QuoteFormat::parse(QuoteFormat::serialize(s)), s);

    // A first author that begins with what looks like a byte-order mark
    // comes back whole (a mark is written in front of it).
    for (const QByteArray &odd :
         {QByteArray("\xEF\xBB\xBFx"), QByteArray("\xFF\xFEx"), QByteArray("\xFE\xFFx")}) {
        QuoteStore t;
        // The cells are set as raw UTF-8 bytes, so the first author really begins with those mark
        // bytes.
        t.appendUtf8(odd, "q");
        const QByteArray bytes = QuoteFormat::serialize(t);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QuoteFormat::parse(bytes), t);
        // The extra leading mark is used up on reading, so the cell's bytes equal the original
        // ones.
        QCOMPARE(QuoteFormat::parse(bytes).cellUtf8(0, 0), QByteArrayView(odd));
    }
}

void TestQuoteLibrary::roundTripKeepsBytes()
{
    // Bytes that are not UTF-8 are shown as replacement characters but
    // written back exactly as they came.
    const QByteArray latin1("Andr\xE9\tCaf\xE9 cr\xE8me\nx\xC3\x28\ty\n");
    const QuoteStore s = QuoteFormat::parse(latin1);
    QCOMPARE(s.rowCount(), 2);
    QVERIFY(s.author(0).contains(QChar::ReplacementCharacter));
    QCOMPARE(QuoteFormat::serialize(s), latin1);
}

void TestQuoteLibrary::overDevices()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QuoteStore s;
    s.append(u"a"_qs, u"b"_qs);
    QVERIFY(QuoteFormat::write(buffer, s));
    // Writing leaves the buffer's position at its end, so it is rewound before reading.
    buffer.seek(0);
    QuoteStore back;
    QVERIFY(QuoteFormat::read(buffer, &back));
    QCOMPARE(back, s);

    // This buffer is never opened, so both read and write report failure and fill in the reason.
    QBuffer closed;
    QString why;
    QVERIFY(!QuoteFormat::read(closed, &back, &why));
    QVERIFY(!QuoteFormat::write(closed, s, &why));
}

void TestQuoteLibrary::firstRunUsesDefaults()
{
    QTemporaryDir dir;
    QuoteTable t;
    // With no file in the folder, load fills the table with the 124 built-in quotes and reports
    // Defaults.
    QCOMPARE(QuoteLibrary::load(dir.path(), t), QuoteLibrary::LoadResult::Defaults);
    QCOMPARE(t.rowCount(), 124);
    QVERIFY(QuoteLibrary::save(dir.path(), t));
    const QByteArray bytes = fileBytes(QuoteLibrary::filePath(dir.path()));
    // One newline per row shows that no built-in quote holds a line break of its own.
    QCOMPARE(bytes.count('\n'), 124);
    QVERIFY(bytes.startsWith((t.author(0) + u'\t' + t.quote(0) + u'\n').toUtf8()));
    // The leading space of one quote survives the file.
    QVERIFY(bytes.contains(("\t" + t.quote(21) + "\n").toUtf8()));
    QVERIFY(t.quote(21).startsWith(u' '));

    // Deleting the file brings the defaults back.
    t.clearRows();
    // The table is cleared first, so the 124 rows can only come from load.
    QFile::remove(QuoteLibrary::filePath(dir.path()));
    QCOMPARE(QuoteLibrary::load(dir.path(), t), QuoteLibrary::LoadResult::Defaults);
    QCOMPARE(t.rowCount(), 124);
}

void TestQuoteLibrary::emptyFileGivesEmptyTable()
{
    QTemporaryDir dir;
    QuoteTable t;
    // The table is filled and then cleared, so the save writes an existing but empty table.
    t.restoreDefaults();
    t.clearRows();
    QVERIFY(QuoteLibrary::save(dir.path(), t));
    QCOMPARE(fileBytes(QuoteLibrary::filePath(dir.path())), QByteArray());
    // The defaults are restored before loading, so a row count of zero proves that load replaced
    // them.
    t.restoreDefaults();
    // An existing empty file counts as Loaded with no rows, and only a missing file brings the
    // defaults back.
    QCOMPARE(QuoteLibrary::load(dir.path(), t), QuoteLibrary::LoadResult::Loaded);
    QCOMPARE(t.rowCount(), 0);
}

void TestQuoteLibrary::saveThenLoad()
{
    QTemporaryDir dir;
    QuoteTable t;
    t.addRow(u"b"_qs, u"2"_qs);
    t.addRow(u"a"_qs, u" 1 "_qs);
    QVERIFY(QuoteLibrary::save(dir.path(), t));
    QuoteTable back;
    QCOMPARE(QuoteLibrary::load(dir.path(), back), QuoteLibrary::LoadResult::Loaded);
    QCOMPARE(back.store(), t.store());
    // Saving again over the existing file replaces it.
    t.removeRows(0, 1);
    QVERIFY(QuoteLibrary::save(dir.path(), t));
    QCOMPARE(fileBytes(QuoteLibrary::filePath(dir.path())), QByteArray("a\t 1 \n"));
}

void TestQuoteLibrary::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    QuoteTable t;
    t.restoreDefaults();

    // The library path is a folder: refused, the folder is untouched.
    QVERIFY(QDir(dir.path()).mkdir(u"quotemaintenance.txt"_qs));
    QString why;
    QVERIFY(!QuoteLibrary::save(dir.path(), t, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(QFileInfo(QuoteLibrary::filePath(dir.path())).isDir());
    // The folder cannot be loaded as a library, and the table ends with the 124 built-in rows.
    QCOMPARE(QuoteLibrary::load(dir.path(), t), QuoteLibrary::LoadResult::Unreadable);
    QCOMPARE(t.rowCount(), 124);

    // A folder that cannot be written (root ignores permissions).
    if (geteuid() != 0) {
        QTemporaryDir locked;
        const QString path = QuoteLibrary::filePath(locked.path());
        writeBytes(path, "old\tfile\n");
        // With only read and search permission, nothing can be created or renamed in the folder,
        // so save fails and the old bytes stay.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!QuoteLibrary::save(locked.path(), t, &why));
        // Write permission is given back so the temporary folder can be removed.
        QFile::setPermissions(locked.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fileBytes(path), QByteArray("old\tfile\n"));
    }

    // A device that refuses to write: nothing reported as saved.
    QVERIFY(!saveFileAtomically(u"/proc/version"_qs, "x", &why));
    QVERIFY(!why.isEmpty());
}

void TestQuoteLibrary::hostileFiles()
{
    // Binary garbage: some rows, no crash, and it saves back byte for byte
    // apart from the line ends it was cut at.
    QRandomGenerator random(7);
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    for (char &c : garbage)
        c = char(random.bounded(256));
    const QuoteStore fromGarbage = QuoteFormat::parse(garbage);
    QVERIFY(fromGarbage.rowCount() > 0);
    // Parsing the serialized form gives the same store, so rows cut from garbage survive a round
    // trip.
    QCOMPARE(QuoteFormat::parse(QuoteFormat::serialize(fromGarbage)), fromGarbage);

    // One line of 100 MB: one row, shown cut short, kept whole.
    QByteArray huge(100 * 1024 * 1024, 'x');
    // The TAB at index 10 gives a ten-letter author and a quote of huge.size() - 11 characters.
    huge[10] = '\t';
    QuoteTable table;
    table.replaceAll(QuoteFormat::parse(huge));
    QCOMPARE(table.rowCount(), 1);
    // The display role cuts the quote to MaxShownBytes + 1 characters, while the edit role holds
    // it whole.
    QCOMPARE(table.data(table.index(0, 1)).toString().size(), QuoteTable::MaxShownBytes + 1);
    QCOMPARE(table.data(table.index(0, 1), Qt::EditRole).toString().size(), huge.size() - 11);
    // Serialized, the row is the original bytes plus one final newline.
    QCOMPARE(QuoteFormat::serialize(table.store()).size(), huge.size() + 1);
    // Frees the large buffer and empties the table before the next cases.
    huge.clear();
    table.clearRows();

    // Ten million empty lines, in each line-end style: an empty table.
    for (const char *end : {"\n", "\r\n", "\r"})
        QCOMPARE(QuoteFormat::parse(QByteArray(end).repeated(10'000'000)).rowCount(), 0);

    // A UTF-16 file with its byte-order mark, the way other editors save.
    const QString text = u"Émile Zola\tJ'accuse\r\nÅsa\t\u201cQuoted\u201d\r\n"_qs;
    QByteArray utf16("\xFF\xFE");
    // The text is appended in host byte order, which matches the FF FE mark only on little-endian
    // machines.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const QuoteStore fromUtf16 = QuoteFormat::parse(utf16);
    QCOMPARE(fromUtf16.rowCount(), 2);
    QCOMPARE(fromUtf16.author(0), u"Émile Zola"_qs);
    QCOMPARE(fromUtf16.quote(1), u"\u201cQuoted\u201d"_qs);
    // Odd-length UTF-16 and a lone surrogate do not crash it.
    QuoteFormat::parse(QByteArray("\xFF\xFE\x00\xD8x", 5));

    // A file over the size limit (sparse, so nothing is written) is refused
    // with its reason, and the table keeps the built-in quotes.
    QTemporaryDir dir;
    QFile big(QuoteLibrary::filePath(dir.path()));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Resizing a just-created file makes it sparse and one byte past MaxLibraryBytes, so load
    // refuses it by size alone.
    QVERIFY(big.resize(MaxLibraryBytes + 1));
    big.close();
    QString why;
    QCOMPARE(QuoteLibrary::load(dir.path(), table, &why), QuoteLibrary::LoadResult::Unreadable);
    QVERIFY2(why.contains(u"larger than"_qs), qPrintable(why));
    // The table was cleared above, so these 124 rows come from load itself: a refused file still
    // leaves the built-in quotes in the table.
    QCOMPARE(table.rowCount(), 124);
}

QTEST_GUILESS_MAIN(TestQuoteLibrary)
#include "tst_quotelibrary.moc"

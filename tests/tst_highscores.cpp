/*
 * Checks HighScoreTable, a ten-row table of names and scores kept as tab-separated lines in a file
 * under a given folder. Helpers read and write that file as raw bytes, so each case sets the bytes
 * on disk, loads them, and then checks both the entries in memory and the bytes the next save
 * writes. The cases cover the first run, malformed lines and line endings, the rule for beating
 * the tenth score, insertion below equal scores, editing through the item-model interface, save
 * failures reported by signal, and scores that are not plain integers.
 */
#include "core/textfuncs.h"
#include "scores/highscoretable.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

static QByteArray fileBytes(const QString &folder)
{
    QFile f(HighScoreTable::filePath(folder));
    // A file that cannot be opened yields "<missing>", so a comparison against expected bytes
    // fails with a readable value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static void writeFile(const QString &folder, const QByteArray &bytes)
{
    QFile f(HighScoreTable::filePath(folder));
    // A failed QVERIFY returns only from this helper; the calling test carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

static QStringList scoresOf(const HighScoreTable &t)
{
    QStringList s;
    for (const auto &e : t.entries())
        s << e.score;
    return s;
}

static QByteArray tenLines(const QStringList &scores)
{
    QByteArray out;
    for (int i = 0; i < scores.size(); ++i)
        out += "P" + QByteArray::number(i) + "\t" + scores[i].toUtf8() + "\n";
    return out;
}

class TestHighScores : public QObject
{
    Q_OBJECT
private slots:
    void firstRunCreatesFile();
    void reading_data();
    void reading();
    void qualifying_data();
    void qualifying();
    void insertBelowEqualScores();
    void insertIntoDefaults();
    void renameAndClearSave();
    void modelIsConsistent();
    void failedSaveIsReported();
    void hostileScores();
};

void TestHighScores::firstRunCreatesFile()
{
    QTemporaryDir dir;
    HighScoreTable t(dir.path());
    t.load();
    // With no file present, loading writes ten default rows, each a single-space name with score
    // 0.
    QCOMPARE(fileBytes(dir.path()), QByteArray(" \t0\n").repeated(10));
    QCOMPARE(t.rowCount(), 10);
    for (const auto &e : t.entries())
        QCOMPARE(e, (HighScoreTable::Entry {u" "_qs, u"0"_qs}));
}

void TestHighScores::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<HighScoreTable::Entry>>("first"); // the first rows expected
    QTest::addColumn<QByteArray>("savedAgain"); // what the next save writes
    using E = HighScoreTable::Entry;
    // A short file is padded to ten rows with empty name and score; each padding row is saved as
    // "\t\n".
    QTest::addRow("short file") << QByteArray("Ann\t5\n") << QList<E> {{"Ann", "5"}, {"", ""}}
                                << QByteArray("Ann\t5\n") + QByteArray("\t\n").repeated(9);
    QTest::addRow("no TAB") << QByteArray("Ann\n") << QList<E> {{"Ann", ""}}
                            << QByteArray("Ann\t\n") + QByteArray("\t\n").repeated(9);
    // CRLF and a lone CR both end a line; saving rewrites every ending as LF.
    QTest::addRow("CRLF and CR") << QByteArray("A\t1\r\nB\t2\rC\t3\r\n")
                                 << QList<E> {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"", ""}}
                                 << QByteArray("A\t1\nB\t2\nC\t3\n")
            + QByteArray("\t\n").repeated(7);
    // Only the first ten lines are read, so "x" and "y" are gone after the save.
    QTest::addRow("twelve lines") << tenLines(
        {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "x", "y"})
                                  << QList<E> {{"P0", "9"}}
                                  << tenLines({"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"});
    QTest::addRow("third field dropped") << QByteArray("A\t1\textra\n") << QList<E> {{"A", "1"}}
                                         << QByteArray("A\t1\n") + QByteArray("\t\n").repeated(9);
    // After a blank first line, both marks stay in the name; at the very start of the file one
    // mark is not part of the name. In both cases the saved bytes of that line match what was
    // read.
    QTest::addRow("name that begins with a byte-order mark")
        << QByteArray("\n\xEF\xBB\xBF\xEF\xBB\xBFx\t1\n")
        << QList<E> {{"", ""}, {u"\uFEFF\uFEFFx"_qs, "1"}}
        << QByteArray("\t\n\xEF\xBB\xBF\xEF\xBB\xBFx\t1\n") + QByteArray("\t\n").repeated(8);
    QTest::addRow("first name that begins with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\t1\n") << QList<E> {{u"\uFEFFx"_qs, "1"}}
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\t1\n") + QByteArray("\t\n").repeated(9);
    // A blank line in the middle becomes an empty row rather than being skipped.
    QTest::addRow("blank line kept as a row")
        << QByteArray("A\t1\n\nB\t2\n") << QList<E> {{"A", "1"}, {"", ""}, {"B", "2"}}
        << QByteArray("A\t1\n\t\nB\t2\n") + QByteArray("\t\n").repeated(7);
}

void TestHighScores::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<HighScoreTable::Entry>, first);
    QFETCH(QByteArray, savedAgain);
    QTemporaryDir dir;
    writeFile(dir.path(), file);
    HighScoreTable t(dir.path());
    t.load();
    QCOMPARE(t.rowCount(), 10);
    QCOMPARE(t.entries().mid(0, first.size()), first);
    QVERIFY(t.save());
    QCOMPARE(fileBytes(dir.path()), savedAgain);
}

void TestHighScores::qualifying_data()
{
    QTest::addColumn<QString>("tenth");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("qualifies");
    // Zero or negative points never qualify, even against a lower tenth score. Otherwise the
    // points must exceed the tenth score: an empty or non-numeric score counts as 0, "12abc"
    // counts as 12, and "1e999" is larger than 100.
    QTest::addRow("zero never") << "0" << 0 << false;
    QTest::addRow("negative never") << "-5" << -1 << false;
    QTest::addRow("one against default") << "0" << 1 << true;
    QTest::addRow("equal is not enough") << "40" << 40 << false;
    QTest::addRow("one more is") << "40" << 41 << true;
    QTest::addRow("empty counts as 0") << "" << 1 << true;
    QTest::addRow("text counts as 0") << "abc" << 3 << true;
    QTest::addRow("leading number") << "12abc" << 12 << false;
    QTest::addRow("huge") << "1e999" << 100 << false;
}

void TestHighScores::qualifying()
{
    QFETCH(QString, tenth);
    QFETCH(int, points);
    QFETCH(bool, qualifies);
    QTemporaryDir dir;
    // Nine rows of 0 and then a tenth row, "Last", holding the score under test.
    writeFile(dir.path(), QByteArray("\t0\n").repeated(9) + "Last\t" + tenth.toUtf8() + "\n");
    HighScoreTable t(dir.path());
    t.load();
    QCOMPARE(t.qualifies(points), qualifies);
}

void TestHighScores::insertBelowEqualScores()
{
    QTemporaryDir dir;
    writeFile(dir.path(), tenLines({"90", "70", "50", "50", "30", "20", "10", "5", "0", "0"}));
    HighScoreTable t(dir.path());
    t.load();
    // 50 goes after both existing 50s, at index 4, and the final 0 row falls off the end.
    t.insert(u"New"_qs, 50);
    QCOMPARE(t.entries().at(4), (HighScoreTable::Entry {u"New"_qs, u"50"_qs}));
    QCOMPARE(t.entries().at(2).name, u"P2"_qs);
    QCOMPARE(t.entries().at(3).name, u"P3"_qs);
    QCOMPARE(t.entries().at(9).name, u"P8"_qs); // the last 0 entry fell out
    QCOMPARE(scoresOf(t), QStringList({"90", "70", "50", "50", "50", "30", "20", "10", "5", "0"}));
    // A fresh table loaded from disk matches, so insert saved its change.
    HighScoreTable again(dir.path());
    again.load();
    QCOMPARE(again.entries(), t.entries());

    // A score of 12abc ranks as 12.
    QList<HighScoreTable::Entry> rows {{"a", "5"}, {"b", "12abc"}, {"c", "20"}};
    // rank sorts in descending order by the number at the start of each score, which puts "12abc"
    // between 20 and 5.
    HighScoreTable::rank(rows);
    QCOMPARE(rows.at(1).name, u"b"_qs);
}

void TestHighScores::insertIntoDefaults()
{
    QTemporaryDir dir;
    HighScoreTable t(dir.path());
    t.load();
    t.insert(u"Zoë"_qs, 7);
    QCOMPARE(t.entries().at(0), (HighScoreTable::Entry {u"Zoë"_qs, u"7"_qs}));
    QCOMPARE(t.rowCount(), 10);
    // The first default row is replaced from the top, and the name is saved as UTF-8 bytes.
    QCOMPARE(fileBytes(dir.path()), "Zo\xC3\xAB\t7\n" + QByteArray(" \t0\n").repeated(9));
}

void TestHighScores::renameAndClearSave()
{
    QTemporaryDir dir;
    HighScoreTable t(dir.path());
    t.load();
    t.insert(u"Ann"_qs, 30);
    // Only the name column is editable; setData on a name saves the file at once.
    QVERIFY(!(t.flags(t.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!t.setData(t.index(0, 1), u"999"_qs));
    QVERIFY(t.setData(t.index(0, 0), u"Annie"_qs));
    QVERIFY(fileBytes(dir.path()).startsWith("Annie\t30\n"));
    t.clearScores();
    // Clearing writes ten rows with an empty name and 0, unlike the single-space names of the
    // first run; any positive score then qualifies.
    QCOMPARE(fileBytes(dir.path()), QByteArray("\t0\n").repeated(10));
    QVERIFY(t.qualifies(1));
}

void TestHighScores::modelIsConsistent()
{
    QTemporaryDir dir;
    HighScoreTable t(dir.path());
    // The tester is attached before load, so each reset, insert and edit below is checked against
    // the model rules and reported as a QtTest failure.
    QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.load();
    t.insert(u"A"_qs, 5);
    t.setData(t.index(0, 0), u"B"_qs);
    t.clearScores();
}

void TestHighScores::failedSaveIsReported()
{
    QTemporaryDir dir;
    HighScoreTable t(dir.path());
    t.load();
    const QByteArray before = fileBytes(dir.path());
    // Replace the file by a folder: the save cannot happen and says so.
    QFile::remove(HighScoreTable::filePath(dir.path()));
    QDir(dir.path()).mkdir(u"quoteshighscores.plist"_qs);
    // The insert saves; the failed save emits saveFailed once with the file path, and the new
    // entry stays in memory.
    QSignalSpy failed(&t, &HighScoreTable::saveFailed);
    t.insert(u"A"_qs, 5);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toString(), HighScoreTable::filePath(dir.path()));
    QCOMPARE(t.entries().at(0).name, u"A"_qs); // the game goes on with the table in memory
    Q_UNUSED(before);
}

void TestHighScores::hostileScores()
{
    // Huge, negative, not-a-number and infinite scores, and fields full of
    // TABs: ten rows, ranked without trouble, compared as numbers.
    const QByteArray file = "a\t99999999999999999999999\n"
                            "b\t-2147483649\n"
                            "c\tnan\n"
                            "d\t1e999\n"
                            "e\t-1e999\n"
                            "\t\t\t\t\t\t\n"
                            "f\t\t\t7\n"
                            "g\t0x10\n"
                            "h\t   12\n"
                            "i\t.5\n";
    // The line of TABs gives an empty row; for "f\t\t\t7" the score is the empty second field, and
    // the 7 is dropped.
    QList<HighScoreTable::Entry> rows = HighScoreTable::parse(file);
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(6), (HighScoreTable::Entry {u"f"_qs, QString()}));
    rows.append({u"new"_qs, u"50"_qs});
    HighScoreTable::rank(rows);
    QStringList order;
    for (const auto &e : rows)
        order << e.name;
    // Values compare as numbers: "1e999" is above the long integer, and "   12" reads as 12. The
    // nan, empty, "0x10" and blank scores all rank as 0 and keep their file order; -1e999 comes
    // last.
    QCOMPARE(order, QStringList({"d", "a", "new", "h", "i", "c", "", "f", "g", "b", "e"}));

    QTemporaryDir dir;
    writeFile(dir.path(), file);
    HighScoreTable t(dir.path());
    t.load();
    // The tenth row as stored is "i" with .5: one point beats it, none does not.
    QVERIFY(t.qualifies(1));
    QVERIFY(!t.qualifies(0));

    // A score file of 4 GiB (sparse) is read only as far as ten lines need.
    QFile huge(HighScoreTable::filePath(dir.path()));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write("Big\t7\n");
    // Load still returns the first row intact from this 4 GiB file, because reading stops once ten
    // lines are taken.
    QVERIFY(huge.resize(qint64(4) << 30));
    huge.close();
    t.load();
    QCOMPARE(t.entries().at(0), (HighScoreTable::Entry {u"Big"_qs, u"7"_qs}));
}

QTEST_GUILESS_MAIN(TestHighScores)
#include "tst_highscores.moc"

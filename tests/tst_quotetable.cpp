/*
 * Tests QuoteTable as a Qt item model of author and quote rows. The helpers fill a table through
 * addRow and read it back as (author, quote) pairs, so each test compares whole tables at once.
 * The tests cover model consistency under Qt's model tester, editing in place, removal,
 * case-insensitive stable sorting from a data table, inserting into an already sorted table, the
 * default rows and the grouped count text. Rows is registered as a metatype so it can serve as a
 * QTest data column.
 */
#include "library/quotetable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Rows = QList<QPair<QString, QString>>;
// Needed because sort_data stores Rows values in QTest data columns, which pass through QVariant.
Q_DECLARE_METATYPE(Rows)

static Rows rowsOf(const QuoteTable &t)
{
    Rows rows;
    // Reads rows in model order through author and quote, so a comparison sees what a view would
    // see after any sort or edit.
    for (int i = 0; i < t.rowCount(); ++i)
        rows.append({t.author(i), t.quote(i)});
    return rows;
}

static void fill(QuoteTable &t, const Rows &rows)
{
    // Appends in the listed order with addRow, which keeps insertion order, so each test starts
    // from exactly the rows it lists.
    for (const auto &r : rows)
        t.addRow(r.first, r.second);
}

class TestQuoteTable : public QObject
{
    Q_OBJECT
private slots:
    void modelIsConsistent();
    void addKeepsTextsAsTheyAre();
    void editInPlace();
    void removeRow();
    void sort_data();
    void sort();
    void sortMovesTheSelection();
    void addingToASortedTable();
    void clearAndDefaults();
    void countText();
};

void TestQuoteTable::modelIsConsistent()
{
    QuoteTable t;
    // The tester checks the model's invariants and signal pairs after every change below and fails
    // the test on any breach, so it has to exist before the first change.
    QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.restoreDefaults();
    t.addRow(u"zed"_qs, u"last"_qs);
    t.sortByColumn(1);
    // Row 3 exists only because restoreDefaults filled the table first.
    t.setData(t.index(3, 1), u"changed"_qs);
    t.removeRows(0, 2);
    t.clearRows();
    // An empty quote is a valid row, and the tester sees an insert into a model that was just
    // emptied.
    t.addRow(u"a"_qs, {});
}

void TestQuoteTable::addKeepsTextsAsTheyAre()
{
    QuoteTable t;
    // Spaces at either end and an empty quote are kept, and the two identical rows that follow are
    // not merged.
    t.addRow(u"  spaced  "_qs, u""_qs);
    t.addRow(u"Ann"_qs, u"Same"_qs);
    t.addRow(u"Ann"_qs, u"Same"_qs);
    t.addRow(u"Émile Zola"_qs, u"J'accuse…!"_qs);
    QCOMPARE(rowsOf(t),
             Rows({{"  spaced  ", ""},
                   {"Ann", "Same"},
                   {"Ann", "Same"},
                   {u"Émile Zola"_qs, u"J'accuse…!"_qs}}));
    QCOMPARE(t.data(t.index(0, 0)).toString(), u"  spaced  "_qs);
    // The header labels come from headerData for columns 0 and 1.
    QCOMPARE(t.headerData(0, Qt::Horizontal).toString(), u"Author"_qs);
    QCOMPARE(t.headerData(1, Qt::Horizontal).toString(), u"Quote"_qs);
}

void TestQuoteTable::editInPlace()
{
    QuoteTable t;
    fill(t, {{"b", "two"}, {"a", "one"}});
    QVERIFY(t.flags(t.index(0, 0)) & Qt::ItemIsEditable);
    QVERIFY(t.flags(t.index(0, 1)) & Qt::ItemIsEditable);
    // Each successful setData emits exactly one dataChanged, so the two edits give a count of 2.
    QSignalSpy changed(&t, &QAbstractItemModel::dataChanged);
    // No trimming, no re-sort, no change of the count; empty stays empty.
    QVERIFY(t.setData(t.index(0, 0), u" z "_qs));
    QVERIFY(t.setData(t.index(1, 1), QString()));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(rowsOf(t), Rows({{" z ", "two"}, {"a", ""}}));
    // Many edits of one cell do not let the store grow without bound.
    for (int i = 0; i < 20000; ++i)
        t.setData(t.index(0, 1), QString(500, QChar(u'a' + i % 26)));
    // The loop writes 20000 texts of 500 characters into one cell, about 10 million characters, so
    // the bound holds only if space from replaced texts is reused or dropped.
    QVERIFY(t.store().unusedBytes() < 16 * 1024 * 1024);
    // 19999 % 26 is 5, so the last quote written is 500 copies of 'f'.
    QCOMPARE(t.quote(0), QString(500, QChar(u'a' + 19999 % 26)));
    // Edits to the quote column leave the author of the same row untouched.
    QCOMPARE(t.author(0), u" z "_qs);
}

void TestQuoteTable::removeRow()
{
    QuoteTable t;
    fill(t, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    QVERIFY(t.removeRows(1, 1));
    QCOMPARE(rowsOf(t), Rows({{"a", "1"}, {"c", "3"}}));
    // A negative start and a start at 2 in a two-row table are both refused and change nothing.
    QVERIFY(!t.removeRows(-1, 1));
    QVERIFY(!t.removeRows(2, 1));
    QCOMPARE(t.rowCount(), 2);
}

void TestQuoteTable::sort_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<Rows>("expected");
    // Texts equal apart from case keep their input order: Alice(2) before alice(3), bob(1) before
    // Bob(4).
    QTest::addRow("ignores case")
        << Rows {{"bob", "1"}, {"Alice", "2"}, {"alice", "3"}, {"Bob", "4"}} << 0
        << Rows {{"Alice", "2"}, {"alice", "3"}, {"bob", "1"}, {"Bob", "4"}};
    QTest::addRow("stable on equal texts")
        << Rows {{"x", "3"}, {"a", "2"}, {"x", "1"}, {"a", "0"}} << 0
        << Rows {{"a", "2"}, {"a", "0"}, {"x", "3"}, {"x", "1"}};
    // Case-insensitive order puts apple before Mango before Zebra, where plain code-point order
    // would put the capitals first.
    QTest::addRow("by quote") << Rows {{"a", "Zebra"}, {"b", "apple"}, {"c", "Mango"}} << 1
                              << Rows {{"b", "apple"}, {"c", "Mango"}, {"a", "Zebra"}};
    // A text that is a prefix of another sorts before it, and Ann and ANN keep their input order.
    QTest::addRow("prefix first") << Rows {{"Anne Frank", ""}, {"Ann", ""}, {"ANN", ""}} << 0
                                  << Rows {{"Ann", ""}, {"ANN", ""}, {"Anne Frank", ""}};
    // The first nine letters match apart from case, so the tenth decides: no tenth letter comes
    // first, then A, then j.
    QTest::addRow("past eight letters")
        << Rows {{"Abcdefghij", "2"}, {"abcdefghiA", "1"}, {"ABCDEFGHI", "0"}} << 0
        << Rows {{"ABCDEFGHI", "0"}, {"abcdefghiA", "1"}, {"Abcdefghij", "2"}};
    // Only case folds: É and é compare equal and keep their order, but both sort after plain E, so
    // Eve comes first and Ézra comes last because z follows v.
    QTest::addRow("accented letters fold too")
        << Rows {{u"Éva"_qs, "1"}, {u"éva"_qs, "2"}, {u"Ézra"_qs, "3"}, {"Eve", "4"}} << 0
        << Rows {{"Eve", "4"}, {u"Éva"_qs, "1"}, {u"éva"_qs, "2"}, {u"Ézra"_qs, "3"}};
    // The empty author sorts first, then the single space, then letters.
    QTest::addRow("empty texts first")
        << Rows {{"b", ""}, {"", "x"}, {" ", "y"}} << 0 << Rows {{"", "x"}, {" ", "y"}, {"b", ""}};
}

void TestQuoteTable::sort()
{
    QFETCH(Rows, rows);
    QFETCH(int, column);
    QFETCH(Rows, expected);
    QuoteTable t;
    fill(t, rows);
    t.sortByColumn(column);
    QCOMPARE(rowsOf(t), expected);

    // The order agrees with Qt's own case-insensitive comparison.
    for (int i = 0; i + 1 < t.rowCount(); ++i) {
        // Each adjacent pair is checked against QString::compare with Qt::CaseInsensitive, tying
        // the table's order to Qt's own case folding.
        const QString a = column ? t.quote(i) : t.author(i);
        const QString b = column ? t.quote(i + 1) : t.author(i + 1);
        QVERIFY(QString::compare(a, b, Qt::CaseInsensitive) <= 0);
    }
}

void TestQuoteTable::sortMovesTheSelection()
{
    QuoteTable t;
    fill(t, {{"c", "3"}, {"a", "1"}, {"b", "2"}});
    // The persistent index on row 0 (quote "3") has to follow its row to position 2, so the sort
    // must update persistent indexes.
    QPersistentModelIndex selected(t.index(0, 1));
    t.sortByColumn(0);
    QCOMPARE(selected.row(), 2);
    QCOMPARE(selected.data().toString(), u"3"_qs);
}

void TestQuoteTable::addingToASortedTable()
{
    // Putting a row straight into its place gives what appending and a full
    // stable sort give, including among equal and case-different texts.
    const Rows start {{"m", "1"}, {"B", "2"}, {"b", "3"}, {"z", "4"}, {u"É"_qs, "5"}, {"a", "6"}};
    // The added rows repeat existing keys, differ from them only in case, or are empty, new last
    // or accented, so each must land where a stable sort puts an appended row: after the rows
    // equal to it.
    const Rows added {{"b", "new"}, {"B", "new2"}, {"", "empty"}, {"zz", "end"}, {u"é"_qs, "acc"}};
    for (int column : {0, 1}) {
        QuoteTable fast, plain;
        fill(fast, start);
        fill(plain, start);
        fast.sortByColumn(column);
        plain.sortByColumn(column);
        for (const auto &r : added) {
            fast.addRowSorted(r.first, r.second, column);
            plain.addRow(r.first, r.second);
            plain.sortByColumn(column);
            QCOMPARE(rowsOf(fast), rowsOf(plain));
        }
        // An edit of the sorted column means the next add sorts in full.
        fast.setData(fast.index(0, column), u"zzz"_qs);
        plain.setData(plain.index(0, column), u"zzz"_qs);
        // Row 0 now holds zzz ahead of smaller keys, so the table is no longer in order and the
        // result must still equal a full sort.
        fast.addRowSorted(u"c"_qs, u"c"_qs, column);
        plain.addRow(u"c"_qs, u"c"_qs);
        plain.sortByColumn(column);
        QCOMPARE(rowsOf(fast), rowsOf(plain));
    }
}

void TestQuoteTable::clearAndDefaults()
{
    QuoteTable t;
    fill(t, {{"a", "1"}});
    t.restoreDefaults();
    // The one existing row is replaced, not kept: the count is the default 124, not 125.
    QCOMPARE(t.rowCount(), 124);
    QCOMPARE(t.countText(), u"124"_qs);
    // Default texts keep their leading spaces; default quote 21 begins with one.
    QVERIFY(t.quote(21).startsWith(u' '));
    t.clearRows();
    QCOMPARE(t.rowCount(), 0);
    QCOMPARE(t.countText(), u"0"_qs);
}

void TestQuoteTable::countText()
{
    QuoteTable t;
    QuoteStore big;
    big.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        big.appendUtf8("a", "b");
    t.replaceAll(std::move(big));
    // countText groups thousands with commas, so a million rows read 1,000,000.
    QCOMPARE(t.countText(), u"1,000,000"_qs);
}

QTEST_APPLESS_MAIN(TestQuoteTable)
#include "tst_quotetable.moc"

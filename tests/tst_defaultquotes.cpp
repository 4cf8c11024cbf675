// Checks the built-in quote list as shipped against the properties the
// game relies on.
#include "library/defaultquotes.h"
#include "library/quotetable.h"

#include <QMap>
#include <QSet>
#include <QTest>

// Each slot checks one property of the built-in list, reading rows through author() and quote().
class TestDefaultQuotes : public QObject
{
    Q_OBJECT
private slots:
    void shapeOfTheList();
    void characterSet();
    void authors();
    void orderIgnoresCaseOnly();
    void sharedPeopleAndSurnames();
    void sortingKeepsStoredOrder();
};

// Reads row i of the built-in list as Latin-1; quote() below does the same for the quote column.
static QString author(int i)
{
    return QString::fromLatin1(defaultQuotes()[size_t(i)].author);
}
static QString quote(int i)
{
    return QString::fromLatin1(defaultQuotes()[size_t(i)].quote);
}

void TestDefaultQuotes::shapeOfTheList()
{
    // The list has exactly 124 rows, and every loop below relies on that fixed count.
    QCOMPARE(int(defaultQuotes().size()), 124);
    // As one text: rows separated by CR, columns by TAB, no CR at the end.
    QStringList rows;
    for (int i = 0; i < 124; ++i)
        rows << author(i) + u'\t' + quote(i);
    // Joined this way, the text holds 124 TABs and 123 CRs, and its total length of 8241 pins the
    // combined characters.
    const QString whole = rows.join(u'\r');
    QCOMPARE(whole.size(), 8241);
    QCOMPARE(whole.count(u'\t'), 124);

    int longest = 0, at78 = 0, apostrophes = 0, semicolons = 0, bangs = 0, questions = 0;
    for (int i = 0; i < 124; ++i) {
        const QString q = quote(i);
        // Every quote is 20 to 78 characters long, and exactly one reaches 78.
        QVERIFY2(q.size() >= 20 && q.size() <= 78, qPrintable(q));
        longest = std::max(longest, int(q.size()));
        at78 += q.size() == 78;
        // These count quotes that contain the character, not occurrences, since each contains adds
        // 0 or 1.
        apostrophes += q.contains(u'\'');
        semicolons += q.contains(u';');
        bangs += q.contains(u'!');
        questions += q.contains(u'?');
    }
    QCOMPARE(longest, 78);
    QCOMPARE(at78, 1);
    QCOMPARE(apostrophes, 31);
    QCOMPARE(semicolons, 3);
    QCOMPARE(bangs, 1);
    QCOMPARE(questions, 1);
}

void TestDefaultQuotes::characterSet()
{
    for (int i = 0; i < 124; ++i) {
        for (const QString &text : {author(i), quote(i)}) {
            QVERIFY(!text.isEmpty());
            // Only printable ASCII from space to tilde is allowed, with no double quote.
            for (QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'"', qPrintable(text));
            const bool edgeSpace = text.startsWith(u' ') || text.endsWith(u' ');
            // Only row 21's quote may begin or end with a space; comparing against quote(i) keeps
            // row 21's author from matching.
            QCOMPARE(edgeSpace, i == 21 && text == quote(i));
        }
    }
    // That quote starts with exactly one space.
    QVERIFY(quote(21).startsWith(u' ') && !quote(21).startsWith(u"  "));
}

void TestDefaultQuotes::authors()
{
    QSet<QString> seen;
    int singleWord = 0, withStop = 0, withParticle = 0;
    for (int i = 0; i < 124; ++i) {
        const QString a = author(i);
        // Authors are 5 to 25 characters long, contain no apostrophe, and are unique.
        QVERIFY2(a.size() >= 5 && a.size() <= 25, qPrintable(a));
        QVERIFY2(!a.contains(u'\''), qPrintable(a));
        QVERIFY2(!seen.contains(a), qPrintable(a));
        seen.insert(a);
        const QStringList words = a.split(u' ');
        singleWord += words.size() == 1;
        withStop += a.contains(u'.');
        bool particle = false;
        // Only inner words are checked, so a two-word name never counts, while a three-word name
        // counts when its middle word starts lowercase.
        for (int w = 1; w + 1 < words.size(); ++w)
            particle |= words[w].at(0).isLower();
        withParticle += particle;
    }
    QCOMPARE(singleWord, 15);
    QCOMPARE(withStop, 10);
    QCOMPARE(withParticle, 2);
}

void TestDefaultQuotes::orderIgnoresCaseOnly()
{
    bool caseSensitiveBreak = false;
    // Each author sorts before the next when case is ignored; at least one pair must be out of
    // order when case counts.
    for (int i = 0; i + 1 < 124; ++i) {
        QVERIFY2(QString::compare(author(i), author(i + 1), Qt::CaseInsensitive) < 0,
                 qPrintable(author(i)));
        caseSensitiveBreak |= QString::compare(author(i), author(i + 1), Qt::CaseSensitive) > 0;
    }
    QVERIFY(caseSensitiveBreak);
}

void TestDefaultQuotes::sharedPeopleAndSurnames()
{
    // Rows 21 and 48 credit one person, under a two-word and a three-word name.
    const QStringList shortName = author(21).split(u' ');
    const QStringList longName = author(48).split(u' ');
    QCOMPARE(shortName.size(), 2);
    QCOMPARE(longName.size(), 3);
    // Dropping the first word of the three-word name must leave exactly the two-word name.
    QCOMPARE(longName.mid(1), shortName);

    QMap<QString, int> surnames;
    for (int i = 0; i < 124; ++i)
        surnames[author(i).split(u' ').last()] += 1;
    QList<int> shared;
    for (int n : surnames)
        if (n > 1)
            shared << n;
    std::sort(shared.begin(), shared.end());
    QCOMPARE(shared, QList<int>({2, 2, 2, 3}));
}

void TestDefaultQuotes::sortingKeepsStoredOrder()
{
    QuoteTable table;
    table.restoreDefaults();
    // Sorting by author must leave every row where the stored list put it.
    table.sortByColumn(0);
    for (int i = 0; i < 124; ++i) {
        QCOMPARE(table.author(i), author(i));
        QCOMPARE(table.quote(i), quote(i));
    }
}

QTEST_APPLESS_MAIN(TestDefaultQuotes)
#include "tst_defaultquotes.moc"

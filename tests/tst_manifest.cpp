/*
 * Checks the Manifest helpers that build XML-style tags, pull one element's text out of a manifest
 * string, compare an offered version with the running one, and word the upgrade prompt. Each
 * `_data` table pairs with a test that fetches its columns by name, so the columns must be added
 * with the same names and types that QFETCH reads.
 */
#include "update/manifest.h"

#include <QTest>

class TestManifest : public QObject
{
    Q_OBJECT
private slots:
    void tags();
    void returnValue_data();
    void returnValue();
    void isCurrent_data();
    void isCurrent();
    void messages();
};

void TestManifest::tags()
{
    QCOMPARE(Manifest::startTag(u"CurrentVersion"_qs), u"<CurrentVersion>"_qs);
    // The size check pins the exact length: fourteen letters plus the two angle brackets give 16,
    // with nothing else added.
    QCOMPARE(Manifest::startTag(u"CurrentVersion"_qs).size(), 16);
    QCOMPARE(Manifest::endTag(u"Description"_qs), u"</Description>"_qs);
    // "Free" gives 4 + 2 = 6, the same length that decides where the value starts in the "no start
    // tag" rows below.
    QCOMPARE(Manifest::startTag(u"Free"_qs).size(), 6);
}

void TestManifest::returnValue_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addRow("plain") << "<x><CurrentVersion>1.4.0</CurrentVersion></x>"
                           << "CurrentVersion"
                           << "1.4.0";
    // Only the first occurrence counts, and a later element with the same name is never reached.
    QTest::addRow("first of two") << "<Free>No</Free><Free>Yes</Free>"
                                  << "Free"
                                  << "No";
    QTest::addRow("empty element") << "<Free></Free>"
                                   << "Free"
                                   << "";
    // The value comes back raw: surrounding spaces, the newline and entities such as &amp; stay as
    // written.
    QTest::addRow("nothing trimmed") << "<Description> a &amp; b\n</Description>"
                                     << "Description"
                                     << " a &amp; b\n";
    QTest::addRow("no end tag") << "<Free>Yes"
                                << "Free"
                                << "";
    // The end tag is looked for only after the start tag, so an earlier end tag does not close the
    // element and the result is empty.
    QTest::addRow("end tag only before") << "</Free><Free>Yes"
                                         << "Free"
                                         << "";
    // Without a start tag the value runs from the tag's length (position 6
    // for "<Free>", counted from 1) to the first end tag.
    QTest::addRow("no start tag") << "0123456789</Free>"
                                  << "Free"
                                  << "56789";
    // The end-tag search starts at the value's start, index 5 here ('r'). That skips the first
    // "</Free>" at index 2, so the value runs to the second one at index 15.
    QTest::addRow("no start tag, end tag early") << "ab</Free>cdefgh</Free>"
                                                 << "Free"
                                                 << "ree>cdefgh";
    // With neither tag, the value would start at index 5, but no end tag follows, so the result is
    // empty.
    QTest::addRow("neither tag") << "nothing here"
                                 << "Free"
                                 << "";
    QTest::addRow("empty source") << ""
                                  << "Free"
                                  << "";
    // Tag matching is case-sensitive.
    QTest::addRow("case matters") << "<free>Yes</free>"
                                  << "Free"
                                  << "";
    QTest::addRow("markup inside") << "<Description><b>New!</b> &lt;</Description>"
                                   << "Description"
                                   << "<b>New!</b> &lt;";
}

void TestManifest::returnValue()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(Manifest::returnValue(source, name), value);
}

void TestManifest::isCurrent_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("current");
    QTest::addRow("same") << "1.3.0" << true;
    QTest::addRow("missing third field") << "1.3" << true;
    // These rows expect only the first three dot-separated numbers to matter, read as integers. A
    // missing field counts as 0, and leading zeros and trailing letters are ignored.
    QTest::addRow("fourth field ignored") << "1.3.0.7" << true;
    QTest::addRow("leading zeros") << "01.3.00" << true;
    QTest::addRow("trailing text") << "1.3.0beta" << true;
    // An older offered version is not current, the same as a newer one, so only an equal version
    // passes.
    QTest::addRow("older") << "1.2.9" << false;
    QTest::addRow("newer major") << "2.0.0" << false;
    QTest::addRow("newer bug fix") << "1.3.1" << false;
    // Strings with no leading number are never current.
    QTest::addRow("empty") << "" << false;
    QTest::addRow("text") << "latest" << false;
}

void TestManifest::isCurrent()
{
    QFETCH(QString, offered);
    QFETCH(bool, current);
    QCOMPARE(Manifest::isCurrent(offered, 1, 3, 0), current);
}

void TestManifest::messages()
{
    QCOMPARE(Manifest::upgradeMessage(u"1.4.0"_qs, u"1.3.0"_qs, true),
             u"Version 1.4.0 is now available. (You are using version 1.3.0.) This is a free "
             "upgrade. Would you like to automatically download this update (using your web "
             "browser)?"_qs);
    QCOMPARE(Manifest::upgradeMessage(u"2.0"_qs, u"1.3.0"_qs, false),
             u"Version 2.0 is now available. (You are using version 1.3.0.) This is a paid "
             "upgrade. Would you like to automatically download the trial version (using your "
             "web browser)?"_qs);
    // An empty offered version is put in as it is, leaving two spaces after "Version".
    QVERIFY(
        Manifest::upgradeMessage(QString(), u"1.3.0"_qs, true).startsWith(u"Version  is now"_qs));
}

QTEST_APPLESS_MAIN(TestManifest)
#include "tst_manifest.moc"

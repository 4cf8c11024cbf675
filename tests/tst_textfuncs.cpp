/*
 * Tests the text helpers. Val reads the leading number of a string and gives 0 when there is none.
 * Str writes whole numbers without grouping, and groupedCount puts a comma every three digits.
 */
#include "core/textfuncs.h"

#include <QTest>

#include <cmath>

class TestTextFuncs : public QObject
{
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void str();
    void groupedCount_data();
    void groupedCount();
};

void TestTextFuncs::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addRow("plain") << "45" << 45.0;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("plus sign") << "+7" << 7.0;
    QTest::addRow("leading number") << "12abc" << 12.0;
    QTest::addRow("fraction") << "2.5" << 2.5;
    QTest::addRow("exponent") << "1e3" << 1000.0;
    // An e with no digits after it ends the number before it, giving 4.
    QTest::addRow("exponent without digits") << "4e" << 4.0;
    QTest::addRow("leading spaces") << "  9" << 9.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("single space") << " " << 0.0;
    QTest::addRow("text") << "Ann" << 0.0;
    // The text nan is not read as a number, so Val gives 0.
    QTest::addRow("nan is not a number") << "nan" << 0.0;
    // A lone sign or a lone point holds no digit, so Val gives 0.
    QTest::addRow("lone sign") << "-" << 0.0;
    QTest::addRow("lone point") << "." << 0.0;
}

void TestTextFuncs::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

void TestTextFuncs::str()
{
    QCOMPARE(Str(0), QStringLiteral("0"));
    QCOMPARE(Str(-20), QStringLiteral("-20"));
    // Unlike groupedCount, Str puts no separator in large numbers.
    QCOMPARE(Str(100000), QStringLiteral("100000"));
    // Str and Val agree on every value a score can take.
    for (qint64 v : {qint64(-2147483648LL), qint64(-1), qint64(5), qint64(2147483647)})
        QCOMPARE(Val(Str(v)), double(v));
    // A huge exponent saturates instead of producing garbage.
    QVERIFY(std::isinf(Val(u"1e999")));
}

void TestTextFuncs::groupedCount_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::addRow("zero") << qint64(0) << "0";
    QTest::addRow("default list") << qint64(124) << "124";
    QTest::addRow("thousand") << qint64(1000) << "1,000";
    QTest::addRow("million") << qint64(1000000) << "1,000,000";
    QTest::addRow("nine digits") << qint64(123456789) << "123,456,789";
}

void TestTextFuncs::groupedCount()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    // The global groupedCount is named with :: because the slot of the same name would otherwise
    // hide it.
    QCOMPARE(::groupedCount(value), expected);
}

QTEST_APPLESS_MAIN(TestTextFuncs)
#include "tst_textfuncs.moc"

/*
 * Tests SoundSetting, which keeps an on or off flag in a text file inside a given folder. read
 * creates the file holding True when it is missing. Otherwise it returns true only when the first
 * line is exactly True, allowing one leading byte-order mark and an LF or CRLF line end, and it
 * leaves the file as it is. write replaces the file with True or False and a line end.
 */
#include "app/soundsetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

static QByteArray fileBytes(const QString &folder)
{
    // Gives a marker instead of empty bytes when the file is missing, so the empty-file case stays
    // distinct.
    QFile f(SoundSetting::filePath(folder));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class TestSoundSetting : public QObject
{
    Q_OBJECT
private slots:
    void firstRunCreatesTrue();
    void reading_data();
    void reading();
    void writeReplaces();
};

void TestSoundSetting::firstRunCreatesTrue()
{
    QTemporaryDir dir;
    QVERIFY(SoundSetting::read(dir.path()));
    QCOMPARE(fileBytes(dir.path()), QByteArray("True\n"));
}

void TestSoundSetting::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("on");
    QTest::addRow("True") << QByteArray("True\n") << true;
    QTest::addRow("True, no line end") << QByteArray("True") << true;
    QTest::addRow("True CRLF") << QByteArray("True\r\n") << true;
    // Only the first line counts; the lines after it are ignored.
    QTest::addRow("True then more lines") << QByteArray("True\nFalse\nwhatever\n") << true;
    QTest::addRow("False") << QByteArray("False\n") << false;
    QTest::addRow("empty file") << QByteArray() << false;
    // An empty first line is read as off even when True follows on the next line.
    QTest::addRow("empty first line") << QByteArray("\nTrue\n") << false;
    QTest::addRow("space before") << QByteArray(" True\n") << false;
    QTest::addRow("space after") << QByteArray("True \n") << false;
    QTest::addRow("other case") << QByteArray("true\n") << false;
    QTest::addRow("byte-order mark then True") << QByteArray("\xEF\xBB\xBFTrue\n") << true;
    // Only one byte-order mark is skipped; a second one makes the line differ from True.
    QTest::addRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFTrue") << false;
    QTest::addRow("binary") << QByteArray("\x00\xFF\xFE", 3) << false;
}

void TestSoundSetting::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, on);
    QTemporaryDir dir;
    {
        QFile f(SoundSetting::filePath(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QCOMPARE(SoundSetting::read(dir.path()), on);
    QCOMPARE(fileBytes(dir.path()), file); // reading never rewrites an existing file
}

void TestSoundSetting::writeReplaces()
{
    QTemporaryDir dir;
    QVERIFY(SoundSetting::write(dir.path(), false));
    // The file holds exactly False and a newline, with nothing kept from before.
    QCOMPARE(fileBytes(dir.path()), QByteArray("False\n"));
    QVERIFY(!SoundSetting::read(dir.path()));
    QVERIFY(SoundSetting::write(dir.path(), true));
    QCOMPARE(fileBytes(dir.path()), QByteArray("True\n"));
    QVERIFY(SoundSetting::read(dir.path()));
}

QTEST_APPLESS_MAIN(TestSoundSetting)
#include "tst_soundsetting.moc"

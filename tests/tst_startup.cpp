/*
 * Drives App from start to window close in a temporary folder. The first run fills the quote table
 * with the 124 default rows before Window1 shows, but writes no library file. Closing the window
 * saves the table, and a second App on the same folder loads what the first one saved.
 */
#include "app/app.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "quiz/window1.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstRunThenClose();
    void editsReachTheNextRun();
};

static QByteArray libraryBytes(const QString &folder)
{
    QFile f(QuoteLibrary::filePath(folder));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestStartup::firstRunThenClose()
{
    QTemporaryDir dir;
    App app(dir.path());
    app.start();
    // The table is ready before the first window shows.
    QCOMPARE(app.quoteTable().rowCount(), 124);
    Window1 *w = app.window1();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), u"Quillora"_qs);
    QCOMPARE(w->centralWidget()->size(), QSize(562, 335));
    // Start alone writes nothing; the library file appears only when the window closes.
    QVERIFY(!QFile::exists(QuoteLibrary::filePath(dir.path())));

    w->close();
    const QByteArray bytes = libraryBytes(dir.path());
    QCOMPARE(bytes.count('\n'), 124);
    // The saved file begins with the first row's author followed by a tab.
    QVERIFY(bytes.startsWith(app.quoteTable().author(0).toUtf8() + '\t'));
}

void TestStartup::editsReachTheNextRun()
{
    QTemporaryDir dir;
    {
        App app(dir.path());
        app.start();
        app.quoteTable().clearRows();
        app.quoteTable().addRow(u"Only"_qs, u"One"_qs);
        app.window1()->close();
    }
    // The first App was destroyed at the end of the block above, so this one sees only what that
    // close saved.
    App again(dir.path());
    again.start();
    QCOMPARE(again.quoteTable().rowCount(), 1);
    QCOMPARE(again.quoteTable().quote(0), u"One"_qs);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

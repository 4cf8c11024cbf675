// The update check against a scripted HTTP server on a loopback port.
#include "about/aboutbox.h"
#include "about/selftest.h"
#include "app/addresses.h"
#include "app/app.h"
#include "platform/dialogs.h"
#include "scripteddialogs.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Answers every request with one scripted reply, after an optional delay;
// an empty reply means never answering.
class ScriptedServer : public QObject
{
public:
    // Sent as raw bytes, status line and headers included.
    QByteArray reply;
    int delayMs = 0;
    // Counts each request whose headers have fully arrived, including requests that get no answer.
    int requests = 0;
    // Bytes from every connection are appended here and never cleared.
    QByteArray lastRequest;

    ScriptedServer()
    {
        // Port 0 lets the system choose a free port, which url reads back through serverPort.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                lastRequest += s->readAll();
                // Bytes may arrive in pieces, so a request counts only once the blank line that
                // ends the headers has arrived.
                if (!lastRequest.contains("\r\n\r\n"))
                    return;
                ++requests;
                // An empty reply leaves the connection open, so the client keeps waiting.
                if (reply.isEmpty())
                    return;
                // The socket is the timer's context, so a socket destroyed during the delay
                // cancels the send.
                QTimer::singleShot(delayMs, s, [this, s] {
                    s->write(reply);
                    // Closing after the write marks the end of the body for replies that carry no
                    // Content-Length.
                    s->disconnectFromHost();
                });
            });
        });
    }
    QUrl url() const
    {
        return QUrl(u"http://127.0.0.1:%1/Updates/quillora.xml"_qs.arg(m_server.serverPort()));
    }
    static QByteArray http(int status, const QByteArray &body)
    {
        // Content-Length is taken from the body, and Connection: close ends the exchange after one
        // reply.
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/xml\r\n"
            + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
            + body;
    }

private:
    QTcpServer m_server;
};

static QByteArray manifest(const QByteArray &version, const QByteArray &free,
                           const QByteArray &description = "What is new")
{
    QByteArray m = "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version
        + "</CurrentVersion>\n<Description>" + description + "</Description>\n";
    // A null free leaves out the Free element, while an empty but non-null value writes an empty
    // one.
    if (!free.isNull())
        m += "<Free>" + free + "</Free>\n";
    return m + "</Update>\n";
}

struct Check
{
    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before app takes its path.
    App app {dir.path()};
    ScriptedServer server;
    // Points at the object that app owns after setDialogs, so it stays valid for as long as app
    // lives.
    ScriptedDialogs *dialogs;
    Check()
    {
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        app.setDialogs(std::move(d));
        // Sends the update check to the local scripted server.
        app.setUpdateManifestUrl(server.url());
    }
    // Runs a check from the Self Test window, as the player would.
    void run()
    {
        app.showSelfTest();
        // The tests read results as soon as run returns, so the check runs to its end inside this
        // click, in the nested event loop of the modal windows.
        app.selfTestWindow()->findChild<QPushButton *>(u"PushButton1"_qs)->click();
    }
};

class TestUpdate : public QObject
{
    Q_OBJECT
private slots:
    void current();
    void upgradeOffers_data();
    void upgradeOffers();
    void answersToTheOffer();
    void communicationErrors_data();
    void communicationErrors();
    void refusedConnection();
    void emptyBodyClosesSilently();
    void cancelWhileWaiting();
    void lateReplyIsIgnored();
    void offerShowsPlainText();
    void selfTestAndAbout();
};

void TestUpdate::current()
{
    Check c;
    // The manifest names 1.3.0, the version the Self Test window shows, so no update is found.
    c.server.reply = ScriptedServer::http(200, manifest("1.3.0", "Yes"));
    QString labelText;
    bool barVisible = true;
    // Records the window's state at the moment the message is shown, since the window is gone
    // afterwards.
    c.dialogs->onMessage = [&](QWidget *window) {
        labelText = window->findChild<QLabel *>(u"StaticText1"_qs)->text();
        barVisible = window->findChild<QProgressBar *>(u"ProgressBar1"_qs)->isVisible();
    };
    c.run();
    QCOMPARE(labelText, u"This version is current."_qs);
    QVERIFY(!barVisible);
    QCOMPARE(c.server.requests, 1);
    QVERIFY(c.server.lastRequest.startsWith("GET /Updates/quillora.xml HTTP/1.1"));
    QCOMPARE(c.dialogs->shown,
             QStringList {u"You are using the current version. No update is available."_qs});
    QVERIFY(c.dialogs->upgradeOffers.isEmpty());
    QVERIFY(c.dialogs->opened.isEmpty());
    QVERIFY(!c.app.selfTestWindow()); // closed by the check, and not back
}

void TestUpdate::upgradeOffers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");
    const QString free = u"Version %1 is now available. (You are using version 1.3.0.) This is a "
                         "free upgrade. Would you like to automatically download this update "
                         "(using your web browser)?"_qs;
    const QString paid = u"Version %1 is now available. (You are using version 1.3.0.) This is a "
                         "paid upgrade. Would you like to automatically download the trial "
                         "version (using your web browser)?"_qs;
    QTest::addRow("free") << manifest("1.4.0", "Yes") << free.arg(u"1.4.0"_qs) << u"What is new"_qs;
    QTest::addRow("paid") << manifest("2.0.0", "No") << paid.arg(u"2.0.0"_qs) << u"What is new"_qs;
    // Any version other than 1.3.0 is offered, even an older one.
    QTest::addRow("older offer") << manifest("1.2.9", "Yes") << free.arg(u"1.2.9"_qs)
                                 << u"What is new"_qs;
    QTest::addRow("no Free element")
        << manifest("1.4.0", QByteArray()) << paid.arg(u"1.4.0"_qs) << u"What is new"_qs;
    // Free has to be exactly Yes; anything else, or no Free element at all, makes the offer a paid
    // one.
    QTest::addRow("space before Yes")
        << manifest("1.4.0", " Yes") << paid.arg(u"1.4.0"_qs) << u"What is new"_qs;
    // The description reaches the offer exactly as sent, markup included; offerShowsPlainText
    // checks that the real dialog does not render it.
    QTest::addRow("markup in description")
        << manifest("1.4.0", "Yes", "<b>Bold</b> &amp; <a href=\"http://evil.example\">link</a>")
        << free.arg(u"1.4.0"_qs)
        << u"<b>Bold</b> &amp; <a href=\"http://evil.example\">link</a>"_qs;
    // An empty version is still offered, with an empty number in the message.
    QTest::addRow("empty version")
        << manifest("", "Yes") << free.arg(QString()) << u"What is new"_qs;
}

void TestUpdate::upgradeOffers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QString, description);
    Check c;
    c.server.reply = ScriptedServer::http(200, body);
    c.run();
    QCOMPARE(c.dialogs->upgradeOffers, (QStringList {message, description}));
    QVERIFY(c.dialogs->opened.isEmpty()); // cancelled: nothing opened
    QVERIFY(c.dialogs->shown.isEmpty());
}

void TestUpdate::answersToTheOffer()
{
    {
        Check c;
        c.server.reply = ScriptedServer::http(200, manifest("1.4.0", "Yes"));
        // Answering Download opens the download address and nothing else.
        c.dialogs->upgradeAnswer = Dialogs::UpgradeAnswer::Download;
        c.run();
        QCOMPARE(c.dialogs->opened, QList<QUrl> {QUrl(QString::fromLatin1(Addresses::Download))});
    }
    {
        // "Go to Website" opens the home page and leaves the window open.
        Check c;
        c.server.reply = ScriptedServer::http(200, manifest("1.4.0", "Yes"));
        c.dialogs->upgradeAnswer = Dialogs::UpgradeAnswer::Website;
        bool stillOpen = false;
        QString status;
        bool barHidden = false;
        QTimer poll;
        // Polls every 10 ms for the modal update window once the home page has been opened,
        // records its status and progress bar, then closes it with PushButton1.
        connect(&poll, &QTimer::timeout, [&] {
            auto *w = qobject_cast<updateWindow *>(QApplication::activeModalWidget());
            if (w && !c.dialogs->opened.isEmpty()) {
                stillOpen = true;
                status = w->findChild<QLabel *>(u"StaticText1"_qs)->text();
                barHidden = !w->findChild<QProgressBar *>(u"ProgressBar1"_qs)->isVisible();
                w->findChild<QPushButton *>(u"PushButton1"_qs)->click();
            }
        });
        poll.start(10);
        c.run();
        QVERIFY(stillOpen);
        QCOMPARE(status, u"Checking for updates..."_qs);
        QVERIFY(barHidden);
        QCOMPARE(c.dialogs->opened, QList<QUrl> {QUrl(QString::fromLatin1(Addresses::HomePage))});
    }
}

void TestUpdate::communicationErrors_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    // A status other than 200 is an error even when the body holds a valid manifest, and the
    // status becomes the code shown.
    QTest::addRow("404 with a page") << ScriptedServer::http(404, manifest("9.9.9", "Yes")) << 404;
    QTest::addRow("500") << ScriptedServer::http(500, "oops") << 500;
    // Bodies over 64 KiB are refused with code 413, whether the size is announced by
    // Content-Length or only found while reading a body with no length.
    QTest::addRow("over 64 KiB") << ScriptedServer::http(
        200, manifest("1.4.0", "Yes", QByteArray(70000, 'x')))
                                 << 413;
    QByteArray chunked = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(200000, 'y');
    QTest::addRow("over 64 KiB without a length") << chunked << 413;
}

void TestUpdate::communicationErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    Check c;
    c.server.reply = reply;
    c.run();
    QCOMPARE(c.dialogs->beeps, 1);
    QCOMPARE(c.dialogs->shown,
             QStringList {u"There was a communication error with the website. Please try again "
                          "later. (Code: %1)"_qs.arg(code)});
    QVERIFY(c.dialogs->upgradeOffers.isEmpty());
}

void TestUpdate::refusedConnection()
{
    Check c;
    // Listening and then closing gives a local port that is almost surely free, so the connection
    // is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    c.app.setUpdateManifestUrl(QUrl(u"http://127.0.0.1:%1/Updates/quillora.xml"_qs.arg(port)));
    c.run();
    QCOMPARE(c.dialogs->beeps, 1);
    QCOMPARE(c.dialogs->shown.size(), 1);
    QVERIFY(c.dialogs->shown.first().endsWith(u"(Code: 1)"_qs)); // connection refused
}

void TestUpdate::emptyBodyClosesSilently()
{
    Check c;
    // An empty manifest ends the check with no message, no offer and no beep.
    c.server.reply = ScriptedServer::http(200, QByteArray());
    c.run();
    QVERIFY(c.dialogs->shown.isEmpty());
    QVERIFY(c.dialogs->upgradeOffers.isEmpty());
    QCOMPARE(c.dialogs->beeps, 0);
}

void TestUpdate::cancelWhileWaiting()
{
    Check c; // the server never answers
    // After 200 ms the update window is waiting on the silent server, and Escape closes it.
    QTimer::singleShot(200, [] {
        auto *w = qobject_cast<updateWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    c.run();
    // The request was sent even though it never got an answer.
    QCOMPARE(c.server.requests, 1);
    QVERIFY(c.dialogs->shown.isEmpty());
}

void TestUpdate::lateReplyIsIgnored()
{
    Check c;
    c.server.reply = ScriptedServer::http(200, manifest("1.4.0", "Yes"));
    // The reply comes 300 ms in, after the click at 100 ms has closed the update window.
    c.server.delayMs = 300;
    QTimer::singleShot(100, [] {
        auto *w = qobject_cast<updateWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        w->findChild<QPushButton *>(u"PushButton1"_qs)->click();
    });
    c.run();
    // Waits past the delayed reply so that any late message or offer would be recorded.
    QTest::qWait(500);
    QVERIFY(c.dialogs->shown.isEmpty());
    QVERIFY(c.dialogs->upgradeOffers.isEmpty());
}

void TestUpdate::offerShowsPlainText()
{
    // The real dialog shows the server's description as plain text.
    Dialogs dialogs;
    bool checked = false;
    // A zero-delay timer fires once askUpgrade's message box is running its modal loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), u"New version available!"_qs);
        auto *info = box->findChild<QLabel *>(u"qt_msgbox_informativelabel"_qs);
        QVERIFY(info);
        // Both texts use plain format, so the description's tags and link appear as literal text.
        QCOMPARE(info->textFormat(), Qt::PlainText);
        QCOMPARE(info->text(), u"<b>x</b> <a href=\"http://evil.example\">y</a>"_qs);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // Ok is the default button, so Enter accepts the offer.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QVERIFY(box->findChild<QPushButton *>() != nullptr);
        bool website = false;
        for (QAbstractButton *b : box->buttons())
            website |= b->text() == u"Go to Website"_qs;
        QVERIFY(website);
        checked = true;
        // Cancel makes askUpgrade return Cancel, which the comparison below expects.
        box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(dialogs.askUpgrade(nullptr, u"Version 1.4.0"_qs,
                                u"<b>x</b> <a href=\"http://evil.example\">y</a>"_qs),
             Dialogs::UpgradeAnswer::Cancel);
    QVERIFY(checked);
}

void TestUpdate::selfTestAndAbout()
{
    Check c;
    c.app.showSelfTest();
    selfTest *first = c.app.selfTestWindow();
    c.app.showSelfTest();
    // Showing Self Test again reuses the open window instead of making a second one.
    QCOMPARE(c.app.selfTestWindow(), first); // one window
    // The version label reads 1.3.0 Intel.
    QCOMPARE(first->findChild<QLabel *>(u"StaticText2"_qs)->text(), u"1.3.0 Intel"_qs);
    QVERIFY(first->findChild<QPushButton *>(u"PushButton1"_qs)->isDefault());

    c.app.showAbout();
    AboutBox *about = c.app.aboutBox();
    QCOMPARE(about->findChild<QLabel *>(u"StaticText4"_qs)->text(), u"1.3.0 Intel"_qs);
    QCOMPARE(about->findChild<QLabel *>(u"StaticText1"_qs)->text(), u"Quillora"_qs);
    // Two rounds of both buttons add four URLs to the opened list in click order: PushButton1
    // gives a mailto address and PushButton2 gives the home page.
    for (int i = 0; i < 2; ++i) {
        about->findChild<QPushButton *>(u"PushButton1"_qs)->click();
        about->findChild<QPushButton *>(u"PushButton2"_qs)->click();
    }
    QCOMPARE(c.dialogs->opened.size(), 4);
    QCOMPARE(c.dialogs->opened.at(0).scheme(), u"mailto"_qs);
    QCOMPARE(c.dialogs->opened.at(1), QUrl(QString::fromLatin1(Addresses::HomePage)));
    // Opening the links leaves the About box open.
    QVERIFY(about->isVisible());
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"

// Whole tests played through the real windows with real key events.
#include "app/app.h"
#include "app/soundboard.h"
#include "library/maintenance.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "quiz/window1.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/highscoretable.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

static void pressReturn(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Return);
}

static QString label(Window1 *w, const char *name)
{
    return w->findChild<QLabel *>(QLatin1String(name))->text();
}

static QByteArray scoresFile(const QString &folder)
{
    QFile f(HighScoreTable::filePath(folder));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestWindow1 : public QObject
{
    Q_OBJECT
private slots:
    void idleLook();
    void allRightToTheNameEntry();
    void allWrongGivesNoEntry();
    void renamedNameSurvivesRestart();
    void plainTextOnly();
    void failedSavesAreTold();
    void unreadableLibraryIsLeftAlone();
    void markupIsShownAsText();
};

struct Run
{
    QTemporaryDir dir;
    std::unique_ptr<App> app;
    ScriptedDialogs *dialogs = nullptr;
    Window1 *w = nullptr;
    void start()
    {
        app = std::make_unique<App>(dir.path());
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        app->setDialogs(std::move(d));
        app->start();
        w = app->window1();
        QApplication::setActiveWindow(w);
    }
    QComboBox *combo() const { return w->findChild<QComboBox *>(u"ComboBox1"_qs); }
    // Types an answer into the answer box and presses Return.
    void answer(bool right)
    {
        QComboBox *c = combo();
        QVERIFY(c->isEnabled());
        c->lineEdit()->setFocus();
        const QString text = right ? app->state().CorrectAnswer : u"Nobody"_qs;
        QTest::keyClicks(c->lineEdit(), text);
        QVERIFY(w->button(QuizView::Enter)->isDefault());
        pressReturn(w);
    }
};

void TestWindow1::idleLook()
{
    Run r;
    r.start();
    QCOMPARE(label(r.w, "NPoints"), u"0"_qs);
    QCOMPARE(label(r.w, "QuestionNo"), u"0"_qs);
    QVERIFY(r.w->findChild<QLineEdit *>(u"ChosenQuote"_qs)->text().isEmpty());
    QVERIFY(!r.combo()->isEnabled());
    QVERIFY(r.w->button(QuizView::StartTest)->isEnabled());
    QVERIFY(r.w->button(QuizView::StartTest)->isDefault());
    QVERIFY(!r.w->button(QuizView::Enter)->isEnabled());
    QVERIFY(!r.w->button(QuizView::NextQuestion)->isEnabled());
    for (const char *hidden : {"Banner", "Answer", "Label", "TestOver", "StaticText1"})
        QVERIFY2(!r.w->findChild<QLabel *>(QLatin1String(hidden))->isVisible(), hidden);
    QCOMPARE(r.w->centralWidget()->size(), QSize(562, 335));
    QCOMPARE(r.w->button(QuizView::StartTest)->geometry(), QRect(34, 22, 100, 20));
    // The high-score table is loaded (its file made); its window is not shown.
    QVERIFY(!r.app->existingGameScores() || !r.app->existingGameScores()->isVisible());
    QCOMPARE(scoresFile(r.dir.path()), QByteArray(" \t0\n").repeated(10));
}

void TestWindow1::allRightToTheNameEntry()
{
    Run r;
    r.start();
    r.app->state().SoundFlag = false; // as the Sound menu's Off does
    pressReturn(r.w); // Start Test
    for (int q = 1; q <= 20; ++q) {
        QCOMPARE(label(r.w, "QuestionNo"), QString::number(q));
        r.answer(true);
        QCOMPARE(label(r.w, "Banner"), u"Excellent!"_qs);
        if (q < 20) {
            QVERIFY(r.w->button(QuizView::NextQuestion)->isDefault());
            QVERIFY(r.w->timer(QuizView::Timer3)->isActive());
            pressReturn(r.w); // Next, before the automatic advance
        }
    }
    QCOMPARE(label(r.w, "NPoints"), u"100"_qs);
    QVERIFY(r.w->findChild<QLabel *>(u"TestOver"_qs)->isVisible());
    QVERIFY(r.w->button(QuizView::StartTest)->isDefault());

    Congratulations *c = r.app->congratulations();
    QVERIFY(c && c->isVisible());
    QCOMPARE(c->pos(), QPoint(600, 70));
    QVERIFY(!c->enterButton()->isDefault());
    c->nameField()->setFocus();
    QApplication::setActiveWindow(c);
    QTest::keyClicks(c->nameField(), u"Ann Lee 123456"_qs); // the eleventh character on is refused
    QCOMPARE(c->nameField()->text(), u"Ann Lee 12"_qs);
    QVERIFY(c->enterButton()->isDefault());
    pressReturn(c);
    QVERIFY(!c->isVisible());
    QVERIFY(scoresFile(r.dir.path()).startsWith("Ann Lee 12\t100\n"));
    QVERIFY(r.app->existingGameScores()->isVisible());
    QVERIFY(!r.w->findChild<QLabel *>(u"TestOver"_qs)->isVisible());
    // With sound off no sound was even loaded.
    QCOMPARE(r.app->sounds().loadedCount(), 0);
}

void TestWindow1::allWrongGivesNoEntry()
{
    Run r;
    r.start();
    pressReturn(r.w);
    for (int q = 1; q <= 20; ++q) {
        r.answer(false);
        QCOMPARE(label(r.w, "Banner"), u"Nope!"_qs);
        QVERIFY(r.w->findChild<QLabel *>(u"Answer"_qs)->isVisible());
        if (q < 20)
            pressReturn(r.w);
    }
    QCOMPARE(label(r.w, "NPoints"), u"-20"_qs);
    QVERIFY(!r.app->congratulations());
    // Sound is on after a first start: only the wrong-answer sound was loaded,
    // once, and playing it without an audio device did no harm.
    QVERIFY(r.app->state().SoundFlag);
    QCOMPARE(r.app->sounds().loadedCount(), 1);
    QVERIFY(r.w->timer(QuizView::Timer1)->isActive());
    // Five seconds later the right author and the quote are gone.
    emit r.w->timer(QuizView::Timer1)->timeout({});
    QVERIFY(!r.w->findChild<QLabel *>(u"Answer"_qs)->isVisible());
    QVERIFY(r.w->findChild<QLineEdit *>(u"ChosenQuote"_qs)->text().isEmpty());
    QVERIFY(!r.combo()->isEnabled());
    QCOMPARE(scoresFile(r.dir.path()), QByteArray(" \t0\n").repeated(10));
}

void TestWindow1::renamedNameSurvivesRestart()
{
    Run r;
    r.start();
    r.app->highScores().insert(u"Old"_qs, 40);
    r.app->showHighScores();
    QTableView *list = r.app->existingGameScores()->list();
    // Scores cannot be edited; names can, and Return commits the edit.
    QVERIFY(!(list->model()->flags(list->model()->index(0, 1)) & Qt::ItemIsEditable));
    QApplication::setActiveWindow(r.app->existingGameScores());
    list->edit(list->model()->index(0, 0));
    auto *line = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(line);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, u"New"_qs);
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_COMPARE(scoresFile(r.dir.path()).left(7), QByteArray("New\t40\n"));
    r.w->close();
    r.app.reset();

    App app(r.dir.path());
    app.start();
    QCOMPARE(app.highScores().entries().at(0).name, u"New"_qs);
}

void TestWindow1::plainTextOnly()
{
    Run r;
    r.start();
    QuoteStore s;
    for (int i = 0; i < 30; ++i)
        s.append(u"<b>Author</b>"_qs, u"<b>x</b>"_qs);
    r.app->quoteTable().replaceAll(s);
    pressReturn(r.w);
    QCOMPARE(r.w->findChild<QLineEdit *>(u"ChosenQuote"_qs)->text(), u"<b>x</b>"_qs);
    r.answer(false);
    auto *answer = r.w->findChild<QLabel *>(u"Answer"_qs);
    QCOMPARE(answer->textFormat(), Qt::PlainText);
    QCOMPARE(answer->text(), u"<b>Author</b>"_qs);
}

void TestWindow1::failedSavesAreTold()
{
    Run r;
    r.start();
    // The high-score file cannot be replaced: told once, however often.
    QFile::remove(HighScoreTable::filePath(r.dir.path()));
    QVERIFY(QDir(r.dir.path()).mkdir(u"quoteshighscores.plist"_qs));
    r.app->highScores().insert(u"A"_qs, 5);
    r.app->highScores().insert(u"B"_qs, 6);
    QCOMPARE(r.dialogs->shown.size(), 1);
    QVERIFY(r.dialogs->shown.first().contains(u"quoteshighscores.plist"_qs));
    QCOMPARE(r.app->highScores().entries().at(0).name, u"B"_qs); // the game goes on

    // The library cannot be saved at the end of the run: told, by name.
    QVERIFY(QDir(r.dir.path()).mkdir(u"quotemaintenance.txt"_qs));
    r.w->close();
    QCOMPARE(r.dialogs->shown.size(), 2);
    QVERIFY(r.dialogs->shown.last().contains(u"quotemaintenance.txt"_qs));
    QVERIFY(r.dialogs->shown.last().contains(u"folder"_qs));
}

void TestWindow1::unreadableLibraryIsLeftAlone()
{
    // A library that cannot be read (here a folder in its place): the player
    // is told, plays with the built-in quotes, and the path is not written
    // over at the end unless the quotes were changed.
    QTemporaryDir dir;
    const QString path = QuoteLibrary::filePath(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(u"quotemaintenance.txt"_qs));
    QVERIFY(QFile::copy(u":/icons/com.vantrel.Quillora-128.png"_qs, path + u"/keep.png"_qs));
    for (bool change : {false, true}) {
        App app(dir.path());
        auto d = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs *dialogs = d.get();
        app.setDialogs(std::move(d));
        app.start();
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY(dialogs->shown.first().contains(u"could not read your quote library"_qs));
        QCOMPARE(app.quoteTable().rowCount(), 124);
        if (change)
            app.quoteTable().addRow(u"New"_qs, u"Quote"_qs);
        app.window1()->close();
        // Unchanged: no attempt to save. Changed: the attempt fails and is told.
        QCOMPARE(dialogs->shown.size(), change ? 2 : 1);
        QVERIFY(QFileInfo(path + u"/keep.png"_qs).isFile());
    }
}

void TestWindow1::markupIsShownAsText()
{
    // Quotes, authors and high-score names that hold markup, an image and a
    // link are shown as those characters, and nothing is fetched or opened.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    connect(&server, &QTcpServer::newConnection, [&] { ++connections; });
    const QString markup
        = u"<b>B</b><img src=\"http://127.0.0.1:%1/i.png\"><a href=\"http://127.0.0.1:%1/\">L</a>"_qs
              .arg(server.serverPort());
    Run r;
    r.start();
    QuoteStore s;
    for (int i = 0; i < 30; ++i)
        s.append(markup + QString::number(i), markup);
    r.app->quoteTable().replaceAll(s);
    pressReturn(r.w);
    QCOMPARE(r.w->findChild<QLineEdit *>(u"ChosenQuote"_qs)->text(), markup);
    r.answer(false);
    auto *answer = r.w->findChild<QLabel *>(u"Answer"_qs);
    QVERIFY(answer->text().startsWith(markup));
    for (QLabel *l : r.w->findChildren<QLabel *>())
        QCOMPARE(l->textFormat(), Qt::PlainText);
    r.w->grab();

    r.app->highScores().insert(markup, 5);
    r.app->showHighScores();
    QTableView *scores = r.app->existingGameScores()->list();
    QCOMPARE(scores->model()->index(0, 0).data().toString(), markup);
    r.app->existingGameScores()->grab();

    r.w->findChild<QPushButton *>(u"Quit"_qs)->click();
    r.app->showMaintenance();
    QCOMPARE(r.app->quoteTable().data(r.app->quoteTable().index(0, 1)).toString(), markup);
    r.app->maintenance()->grab();

    QTest::qWait(200);
    QCOMPARE(connections, 0);
    QVERIFY(r.dialogs->opened.isEmpty());
}

QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"

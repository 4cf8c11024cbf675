#include "fakequizview.h"
#include "library/quotetable.h"
#include "quiz/quizengine.h"
#include "scores/highscoretable.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// A quote table of n rows: author "Author i", quote "Quote i".
static void fillTable(QuoteTable &t, int n)
{
    QuoteStore s;
    for (int i = 0; i < n; ++i)
        s.append(u"Author %1"_qs.arg(i), u"Quote %1"_qs.arg(i));
    t.replaceAll(std::move(s));
}

struct Game
{
    QTemporaryDir dir;
    Module1 state;
    FakeQuizView view;
    QuoteTable quotes;
    HighScoreTable scores {dir.path()};
    QRandomGenerator random {12345};
    QuizEngine engine {state, view, quotes, scores, random};

    explicit Game(int rows)
    {
        fillTable(quotes, rows);
        scores.load();
        engine.Initialize();
    }
    // Picks an author as the player would: the text changes.
    void choose(const QString &author)
    {
        view.answer = author;
        engine.ComboBox1_TextChanged();
    }
    void answer(bool right)
    {
        choose(right ? state.CorrectAnswer : u"Nobody at all"_qs);
        engine.Enter_Action();
    }
    // Fires the armed timers the way the window would after their periods.
    void fire(QuizView::Timer t)
    {
        if (!view.armed[t])
            return;
        view.armed[t] = false;
        if (t == QuizView::Timer1)
            engine.Timer1_Action();
        else if (t == QuizView::Timer2)
            engine.Timer2_Action();
        else
            engine.Timer3_Action();
    }
};

class TestQuizEngine : public QObject
{
    Q_OBJECT
private slots:
    void idleAfterOpen();
    void wholeTest_data();
    void wholeTest();
    void exactlyThirtyRows();
    void tooFewRowsAsksForMore();
    void sharedAuthorOfferedTwice();
    void nextWithinTheSecondAdvancesOnce();
    void quitInTheMiddle();
    void wrongLastAnswerClearsLater();
    void newTestDisarmsTimers();
    void typedAnswerIgnoresCase();
    void soundsFollowTheFlag();
    void highScoreAtTheEnd();
    void largeTablePlaysAllRows();
    void drawsAreUniform();
};

void TestQuizEngine::idleAfterOpen()
{
    Game g(124);
    QCOMPARE(g.view.points, u"0"_qs);
    QCOMPARE(g.view.question, u"0"_qs);
    QVERIFY(g.view.quote.isEmpty());
    QVERIFY(!g.view.answerBoxEnabled);
    QCOMPARE(g.view.enabled, (std::array<bool, 3> {true, false, false}));
    QCOMPARE(g.view.isDefault, (std::array<bool, 3> {true, false, false}));
    QVERIFY(!g.view.bannerVisible && !g.view.labelVisible && !g.view.rightAuthorVisible);
    QVERIFY(!g.view.testOverVisible && !g.view.captionsVisible);
}

void TestQuizEngine::wholeTest_data()
{
    QTest::addColumn<QString>("pattern"); // R right, W wrong, per question
    QTest::addColumn<int>("points");
    QTest::addRow("all right") << QString(20, u'R') << 100;
    QTest::addRow("all wrong") << QString(20, u'W') << -20;
    QTest::addRow("mixed, right last") << u"RWRRWRRRWRRRRWRRRRWR"_qs << 70;
    QTest::addRow("mixed, wrong last") << u"RRRRRRRRRRRRRRRRRRRW"_qs << 94;
}

void TestQuizEngine::wholeTest()
{
    QFETCH(QString, pattern);
    QFETCH(int, points);
    Game g(124);
    g.engine.StartTest_Action();
    QVERIFY(g.view.maintenanceHidden);

    int expected = 0;
    QSet<int> asked;
    for (int q = 1; q <= 20; ++q) {
        // Question open.
        QCOMPARE(g.view.question, QString::number(q));
        QCOMPARE(g.view.points, QString::number(expected));
        QVERIFY(!g.view.quote.isEmpty());
        QCOMPARE(g.view.quote, g.quotes.quote(g.engine.drawnRow()));
        QCOMPARE(g.view.choices.size(), 10);
        QVERIFY(g.view.choices.contains(g.state.CorrectAnswer));
        QVERIFY(!asked.contains(g.engine.drawnRow()));
        asked.insert(g.engine.drawnRow());
        QVERIFY(g.view.answerBoxEnabled && g.view.captionsVisible);
        QVERIFY(!g.view.bannerVisible && !g.view.labelVisible && !g.view.rightAuthorVisible);
        QCOMPARE(g.view.enabled, (std::array<bool, 3> {false, false, false}));
        QCOMPARE(g.view.isDefault, (std::array<bool, 3> {false, false, false}));

        // Choosing an author enables My Answer and makes it the default.
        const bool right = pattern[q - 1] == u'R';
        g.choose(right ? g.state.CorrectAnswer : u"Nobody"_qs);
        QVERIFY(g.view.enabled[QuizView::Enter] && g.view.isDefault[QuizView::Enter]);
        g.engine.Enter_Action();
        expected += right ? 5 : -1;
        QCOMPARE(g.view.points, QString::number(expected));
        QCOMPARE(g.view.banner, right ? u"Excellent!"_qs : u"Nope!"_qs);
        QVERIFY(g.view.bannerVisible && g.view.armed[QuizView::Timer2]);
        QCOMPARE(g.view.rightAuthorVisible, !right);
        QCOMPARE(g.view.labelVisible, !right);
        QVERIFY(!g.view.enabled[QuizView::Enter] && !g.view.isDefault[QuizView::Enter]);
        // More text changes after the answer enable nothing.
        g.choose(u"Someone else"_qs);
        QVERIFY(!g.view.enabled[QuizView::Enter]);
        g.view.answer = right ? g.state.CorrectAnswer : u"Nobody"_qs;

        if (q < 20) {
            QVERIFY(g.view.enabled[QuizView::NextQuestion]
                    && g.view.isDefault[QuizView::NextQuestion]);
            QVERIFY(!g.view.enabled[QuizView::StartTest]);
            QCOMPARE(g.view.armed[QuizView::Timer3], right);
            if (!right)
                QCOMPARE(g.view.rightAuthor, g.state.CorrectAnswer);
            g.fire(QuizView::Timer2);
            QVERIFY(!g.view.bannerVisible);
            if (right)
                g.fire(QuizView::Timer3);
            else
                g.engine.NextQuestion_Action();
        }
    }
    // Test over.
    QCOMPARE(g.state.Points, points);
    QVERIFY(g.view.testOverVisible && !g.view.captionsVisible);
    QCOMPARE(g.view.question, u"20"_qs);
    QCOMPARE(g.view.enabled, (std::array<bool, 3> {true, false, false}));
    QCOMPARE(g.view.isDefault, (std::array<bool, 3> {true, false, false}));
    const bool lastRight = pattern.back() == u'R';
    QCOMPARE(g.view.quote.isEmpty(), lastRight);
    QCOMPARE(g.view.answerBoxEnabled, !lastRight);
    QCOMPARE(g.view.armed[QuizView::Timer1], !lastRight);
    // A second later nothing more happens.
    const QString question = g.view.question;
    g.fire(QuizView::Timer3);
    QCOMPARE(g.view.question, question);
    QCOMPARE(g.view.nameEntryShown, points > 0 ? 1 : 0);
    QCOMPARE(g.state.NewHighScoreFlag, points > 0);
}

void TestQuizEngine::exactlyThirtyRows()
{
    Game g(30);
    g.engine.StartTest_Action();
    QVERIFY(g.view.messages.isEmpty());
    for (int q = 1; q < 20; ++q) {
        g.answer(true);
        g.engine.NextQuestion_Action();
    }
    // The last draw saw 11 rows and still offers 10 distinct ones.
    QCOMPARE(g.state.Z, 10);
    QCOMPARE(g.view.choices.size(), 10);
    QCOMPARE(QSet<QString>(g.view.choices.begin(), g.view.choices.end()).size(), 10);
    for (int row : g.engine.askedRows())
        if (row != g.engine.drawnRow())
            QVERIFY(!g.view.choices.contains(g.quotes.author(row)));
    g.answer(true);
    QCOMPARE(g.state.Points, 100);
}

void TestQuizEngine::tooFewRowsAsksForMore()
{
    Game g(29);
    // The first time the player adds nothing; the second time one quote.
    g.view.onMaintenanceModal = [&] {
        if (g.view.maintenanceShownModal == 2)
            g.quotes.addRow(u"New"_qs, u"Quote"_qs);
    };
    g.engine.StartTest_Action();
    QCOMPARE(g.view.maintenanceShownModal, 2);
    QCOMPARE(g.view.messages.size(), 2);
    QCOMPARE(g.view.messages.first(),
             u"You must have at least 30 quotes to play this game.  I will open the Maintenance "
             "window so that you can add more quotes!"_qs);
    QCOMPARE(g.view.question, u"1"_qs);
    QCOMPARE(g.state.Z, 29);
}

void TestQuizEngine::sharedAuthorOfferedTwice()
{
    Game g(30);
    // Every row by one of two authors: the right name shows several times
    // among the ten, and choosing it is right.
    QuoteStore s;
    for (int i = 0; i < 30; ++i)
        s.append(i % 2 ? u"Twain"_qs : u"Wilde"_qs, u"Quote %1"_qs.arg(i));
    g.quotes.replaceAll(s);
    g.engine.StartTest_Action();
    QVERIFY(g.view.choices.count(g.state.CorrectAnswer) >= 2);
    g.answer(true);
    QCOMPARE(g.state.Points, 5);
}

void TestQuizEngine::nextWithinTheSecondAdvancesOnce()
{
    Game g(124);
    g.engine.StartTest_Action();
    g.answer(true);
    g.engine.NextQuestion_Action(); // the player does not wait
    QCOMPARE(g.view.question, u"2"_qs);
    g.fire(QuizView::Timer3); // the automatic advance then does nothing
    QCOMPARE(g.view.question, u"2"_qs);
    QCOMPARE(g.state.Z, 122);
}

void TestQuizEngine::quitInTheMiddle()
{
    Game g(124);
    g.engine.StartTest_Action();
    g.answer(true);
    g.engine.NextQuestion_Action();
    g.answer(false);
    g.engine.Quit_Action();
    QCOMPARE(g.view.points, u"0"_qs);
    QCOMPARE(g.view.question, u"0"_qs);
    QVERIFY(g.view.quote.isEmpty() && !g.view.answerBoxEnabled);
    QCOMPARE(g.view.choices.size(), 10); // still in the list, but the box is disabled
    QCOMPARE(g.view.enabled, (std::array<bool, 3> {true, false, false}));
    QVERIFY(g.view.isDefault[QuizView::StartTest]);
    QVERIFY(!g.view.rightAuthorVisible && !g.view.bannerVisible);

    // The next test starts afresh from the current table.
    g.quotes.removeRows(0, 90);
    g.engine.StartTest_Action();
    QCOMPARE(g.state.Z, 33);
    QCOMPARE(g.view.question, u"1"_qs);
}

void TestQuizEngine::wrongLastAnswerClearsLater()
{
    Game g(124);
    g.engine.StartTest_Action();
    for (int q = 1; q < 20; ++q) {
        g.answer(true);
        g.engine.NextQuestion_Action();
    }
    g.answer(false);
    QVERIFY(g.view.rightAuthorVisible && g.view.labelVisible && g.view.testOverVisible);
    QVERIFY(!g.view.quote.isEmpty() && !g.view.answer.isEmpty() && g.view.answerBoxEnabled);
    g.fire(QuizView::Timer1);
    QVERIFY(!g.view.rightAuthorVisible && !g.view.labelVisible);
    QVERIFY(g.view.quote.isEmpty() && g.view.answer.isEmpty() && !g.view.answerBoxEnabled);
    QVERIFY(g.view.testOverVisible);
}

void TestQuizEngine::newTestDisarmsTimers()
{
    Game g(124);
    g.engine.StartTest_Action();
    for (int q = 1; q < 20; ++q) {
        g.answer(true);
        g.engine.NextQuestion_Action();
    }
    g.answer(false); // arms the clear after a wrong last answer
    QVERIFY(g.view.armed[QuizView::Timer1]);
    g.engine.StartTest_Action();
    QCOMPARE(g.view.armed, (std::array<bool, 3> {false, false, false}));
    // So the new first question keeps its quote and its answer box.
    g.fire(QuizView::Timer1);
    QVERIFY(!g.view.quote.isEmpty() && g.view.answerBoxEnabled);
    // And a working question 1: choosing an author enables My Answer.
    g.choose(g.view.choices.first());
    QVERIFY(g.view.enabled[QuizView::Enter]);
}

void TestQuizEngine::typedAnswerIgnoresCase()
{
    Game g(124);
    g.engine.StartTest_Action();
    g.choose(g.state.CorrectAnswer.toUpper());
    g.engine.Enter_Action();
    QCOMPARE(g.state.Points, 5);
    g.engine.NextQuestion_Action();
    g.choose(g.state.CorrectAnswer + u' ');
    g.engine.Enter_Action();
    QCOMPARE(g.state.Points, 4);
}

void TestQuizEngine::soundsFollowTheFlag()
{
    Game g(124);
    g.state.SoundFlag = false;
    g.engine.StartTest_Action();
    g.answer(true);
    g.engine.NextQuestion_Action();
    g.answer(false);
    QVERIFY(g.view.sounds.isEmpty());
    g.state.SoundFlag = true;
    g.engine.NextQuestion_Action();
    g.answer(true);
    g.engine.NextQuestion_Action();
    g.answer(false);
    QCOMPARE(g.view.sounds, (QList<QuizView::Sound> {QuizView::OK3, QuizView::Laser}));
}

void TestQuizEngine::highScoreAtTheEnd()
{
    Game g(124);
    g.state.SoundFlag = true;
    g.scores.clearScores();
    g.scores.insert(u"Top"_qs, 40);
    for (int i = 0; i < 9; ++i)
        g.scores.insert(u"P"_qs, 40);
    QCOMPARE(g.scores.entries().at(9).score, u"40"_qs);

    auto playTo = [&](int rights) { // rights right answers, then wrong ones
        g.engine.StartTest_Action();
        g.view.sounds.clear();
        for (int q = 1; q <= 20; ++q) {
            g.answer(q <= rights);
            if (q < 20)
                g.engine.NextQuestion_Action();
        }
    };
    playTo(10); // 50 - 10 = 40: equal to the tenth score, not in
    QCOMPARE(g.state.Points, 40);
    QVERIFY(!g.state.NewHighScoreFlag);
    QCOMPARE(g.view.nameEntryShown, 0);
    QVERIFY(!g.view.sounds.contains(QuizView::Applause));

    playTo(11); // 55 - 9 = 46
    QVERIFY(g.state.NewHighScoreFlag);
    QCOMPARE(g.view.nameEntryShown, 1);
    QCOMPARE(g.view.sounds.last(), QuizView::Applause);
}

void TestQuizEngine::largeTablePlaysAllRows()
{
    Game g(5000);
    g.engine.StartTest_Action();
    QCOMPARE(g.state.Z, 4999);
    bool beyond1000 = false;
    for (int q = 1; q <= 20; ++q) {
        beyond1000 |= g.engine.drawnRow() >= 1000;
        g.answer(true);
        if (q < 20)
            g.engine.NextQuestion_Action();
    }
    QVERIFY(beyond1000);
    QCOMPARE(g.state.Points, 100);
}

// Pearson's chi-square statistic of observed counts against equal expectations.
static double chiSquare(const QList<int> &counts)
{
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / counts.size();
    double chi = 0;
    for (int c : counts)
        chi += (c - expected) * (c - expected) / expected;
    return chi;
}

void TestQuizEngine::drawsAreUniform()
{
    // A table of 30 rows, looked at when question 2 is drawn: the row asked
    // by question 1 never comes back, every one of the 29 others is equally
    // likely to be the quote and to be among the nine other choices, and the
    // right author stands at each of the ten places equally often.
    constexpr int rows = 30, trials = 20000;
    Game g(rows);
    QList<int> quoteAt(rows - 1, 0), otherAt(rows - 1, 0), placeAt(10, 0);
    for (int t = 0; t < trials; ++t) {
        g.engine.StartTest_Action();
        const int first = g.engine.drawnRow();
        g.answer(true);
        g.engine.NextQuestion_Action();
        // Position among the rows not yet asked.
        auto position = [first](int row) { return row < first ? row : row - 1; };
        const int drawn = g.engine.drawnRow();
        QVERIFY(drawn != first);
        quoteAt[position(drawn)]++;
        placeAt[g.view.choices.indexOf(g.state.CorrectAnswer)]++;
        QCOMPARE(g.view.choices.size(), 10);
        for (const QString &c : g.view.choices) {
            const int row = c.mid(7).toInt(); // "Author N"
            QVERIFY(row != first);
            if (row != drawn)
                otherAt[position(row)]++;
        }
    }
    // Critical values at p = 0.001: 28 degrees of freedom 56.89, 9 of them 27.88.
    const double chiQuote = chiSquare(quoteAt), chiOther = chiSquare(otherAt),
                 chiPlace = chiSquare(placeAt);
    QVERIFY2(chiQuote < 56.89, qPrintable(QString::number(chiQuote)));
    QVERIFY2(chiOther < 56.89, qPrintable(QString::number(chiOther)));
    QVERIFY2(chiPlace < 27.88, qPrintable(QString::number(chiPlace)));

    // The bound is tight enough to catch a draw that favours one place by
    // a fifth.
    QList<int> biased(10, trials / 10);
    biased[0] += trials / 50;
    biased[1] -= trials / 50;
    QVERIFY(chiSquare(biased) > 27.88);
}

QTEST_GUILESS_MAIN(TestQuizEngine)
#include "tst_quizengine.moc"

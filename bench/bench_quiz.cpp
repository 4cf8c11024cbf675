// A whole test (start, 20 draws, 20 answers) on tables of 124 and of
// 1,000,000 rows, beside the floor of copying the table's row references.
#include "fakequizview.h"
#include "library/quotetable.h"
#include "quiz/quizengine.h"
#include "scores/highscoretable.h"

#include "benchutil.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Members are built in the order they are declared: scores needs dir, and engine needs every
// member above it. Reordering the declarations would hand the engine members that are not yet
// built.
struct Bench
{
    QTemporaryDir dir;
    Module1 state;
    FakeQuizView view;
    QuoteTable quotes;
    HighScoreTable scores {dir.path()};
    QRandomGenerator random {7};
    QuizEngine engine {state, view, quotes, scores, random};

    // Fills the table with rows named by index, hands it over in one step, and initializes the
    // engine once.
    explicit Bench(int rows)
    {
        QuoteStore s;
        s.reserve(rows);
        for (int i = 0; i < rows; ++i)
            s.append(QStringLiteral("Author %1").arg(i), QStringLiteral("Quote number %1").arg(i));
        quotes.replaceAll(std::move(s));
        engine.Initialize();
    }
    // Plays one turn as a player would: it sets the fake view's answer to the correct one, fires
    // the text change, then Enter. Only q < 20 draws another question, so 20 turns make 19 draws.
    void answerAndNext(int q)
    {
        view.answer = state.CorrectAnswer;
        engine.ComboBox1_TextChanged();
        engine.Enter_Action();
        if (q < 20)
            engine.NextQuestion_Action();
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = 9;
    double drawSmall = 0;
    for (int rows : {124, 1000000}) {
        Bench b(rows);
        const double start = medianMs(runs, nullptr, [&] { b.engine.StartTest_Action(); });
        // Draws: questions 2 to 20, each with the answer before it.
        const double rest = medianMs(
            runs, [&] { b.engine.StartTest_Action(); },
            [&] {
                for (int q = 1; q <= 20; ++q)
                    b.answerAndNext(q);
            });
        // The time covers 20 answers but is divided by the 19 draws.
        const double perDraw = rest / 19;
        std::printf(
            "%8d rows: start a test %8.3f ms, 20 answers and 19 draws %8.3f ms (%.4f ms each)\n",
            rows, start, rest, perDraw);
        // The 124-row table comes first and only records its per-draw time, which becomes the
        // baseline for the large table. The goal of 1.0 asks that a draw take no longer on
        // 1,000,000 rows.
        if (rows == 124) {
            drawSmall = perDraw;
            continue;
        }
        // The floor: copying the table's row references once.
        const double floor = medianMs(runs, nullptr, [&] {
            QuoteStore copy = b.quotes.store();
            copy.reserve(copy.rowCount());
        });
        report("start a test", start, floor, 2.0);
        report("answer and draw", perDraw, drawSmall, 1.0);
    }
    return 0;
}

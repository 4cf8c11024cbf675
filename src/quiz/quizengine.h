#pragma once

#include "library/quotestore.h"
#include "module1.h"

#include <QRandomGenerator>

#include <vector>

class HighScoreTable;
class QuizView;
class QuoteTable;

// The rules of a test: twenty questions drawn from the quote table, ten
// authors to choose from, +5 for a right answer and -1 for a wrong one, and
// the qualifying test against the high-score table at the end.
class QuizEngine
{
public:
    static constexpr int QuestionsPerTest = 20;
    static constexpr int Choices = 10;
    static constexpr int MinimumRows = 30;
    static constexpr int TimerMs[3] = {5000, 5000, 1000}; // Timer1, Timer2, Timer3

    QuizEngine(Module1 &state, QuizView &view, QuoteTable &quotes, HighScoreTable &scores,
               QRandomGenerator &random);

    void Initialize(); // reset to idle (window open, Quit button)
    void StartTest_Action(); // Start Test button
    void ComboBox1_TextChanged(); // the answer text changed
    void Enter_Action(); // My Answer button: judge the answer
    void NextQuestion_Action(); // Next button
    void Quit_Action(); // Quit button: back to idle
    void Timer1_Action(); // clear after a wrong last answer
    void Timer2_Action(); // hide the banner
    void Timer3_Action(); // automatic advance after a right answer

    void Setup();
    void HandleChoices();
    void CheckScore();

    // Row of the quote table asked by the current question (for tests).
    int drawnRow() const { return m_drawnRow; }
    // Rows asked so far in this test, in table order.
    const std::vector<int> &askedRows() const { return m_asked; }

private:
    bool answerIsRight() const;
    int rowAtRemainingPosition(int position) const;

    Module1 &m;
    QuizView &m_view;
    QuoteTable &m_quotes;
    HighScoreTable &m_scores;
    QRandomGenerator &m_random;

    // The quote table as it was when the test started, and the rows of it
    // asked so far (sorted). The rows not yet asked, in table order, are the
    // working list the draws pick from; there are m.Z of them.
    QuoteStore m_table;
    std::vector<int> m_asked;
    int m_drawnRow = -1;
};

/*
 * Runs a twenty-question quiz against the QuizView interface and the shared Module1 state.
 * StartTest_Action stops leftover timers and calls Setup, which takes the quote table as it is and
 * draws the first question; NextQuestion_Action, or Timer3 after a right answer, draws each later
 * one. HandleChoices picks ten distinct unasked rows, shows the first as the quote and adds it to
 * the sorted m_asked list so it is not asked again in that test. Enter_Action scores the answer,
 * arms the timers that tidy the board, and after question twenty checks the high-score table.
 */
#include "quizengine.h"

#include "core/textfuncs.h"
#include "library/quotetable.h"
#include "quizview.h"
#include "scores/highscoretable.h"

#include <algorithm>

QuizEngine::QuizEngine(Module1 &state, QuizView &view, QuoteTable &quotes, HighScoreTable &scores,
                       QRandomGenerator &random)
    : m(state), m_view(view), m_quotes(quotes), m_scores(scores), m_random(random)
{
}

void QuizEngine::Initialize()
{
    // Idle board: only Start Test is enabled and default, both counters show 0, and every result
    // label is hidden.
    m_view.setAnswerBoxEnabled(false);
    m.Points = 0;
    m_view.setPointsText(Str(0));
    m.Question = 0;
    m_view.setQuestionText(Str(0));
    m_view.setButtonDefault(QuizView::StartTest, true);
    m_view.setButtonEnabled(QuizView::StartTest, true);
    m_view.setButtonDefault(QuizView::NextQuestion, false);
    m_view.setButtonEnabled(QuizView::NextQuestion, false);
    m_view.setButtonDefault(QuizView::Enter, false);
    m_view.setButtonEnabled(QuizView::Enter, false);
    m_view.setQuote(QString());
    m_view.setAnswerText(QString());
    m_view.setTestOverVisible(false);
    m_view.placeAndHideHighScores();
    m_view.setRightAuthorVisible(false);
    m_view.setBannerVisible(false);
    m_view.setCorrectLabelVisible(false);
    m_view.setCaptionsVisible(false);
    m.AnswerGivenFlag = false;
}

void QuizEngine::Quit_Action()
{
    Initialize();
}

void QuizEngine::StartTest_Action()
{
    // A timer left from the last test (the clear after a wrong last answer,
    // say) must not act on the new one.
    m_view.disarmTimer(QuizView::Timer1);
    m_view.disarmTimer(QuizView::Timer2);
    m_view.disarmTimer(QuizView::Timer3);
    Setup();
}

void QuizEngine::Setup()
{
    m_view.hideMaintenance();
    m_view.setCaptionsVisible(true);
    m_view.setTestOverVisible(false);
    m.Points = 0;
    m.Question = 0;
    m_view.setPointsText(Str(0));

    m.Z = m_quotes.rowCount();
    // The maintenance window is modal, so each pass waits for it to close and then recounts; the
    // loop ends only when at least thirty rows exist.
    while (m.Z < MinimumRows) {
        m_view.showMessage(QStringLiteral(
            "You must have at least 30 quotes to play this game.  I will open the Maintenance "
            "window so that you can add more quotes!"));
        m_view.showMaintenanceModal();
        m.Z = m_quotes.rowCount();
    }

    // The test plays on the table as it is now; later edits count from the
    // next test. Every row of the table takes part, however many there are.
    m_table = m_quotes.store();
    m.Z = m_table.rowCount();
    m_asked.clear();
    if (m.Z > 0) {
        // The scratch fields take the author and quote of the last row.
        m.QuoteName = m_table.author(m.Z - 1);
        m.Quote = m_table.quote(m.Z - 1);
    }

    m.AnswerGivenFlag = false;
    HandleChoices();
    m_view.setAnswerBoxEnabled(true);
    m_view.focusAnswerBox();
    m_view.setButtonDefault(QuizView::StartTest, false);
    m_view.setButtonEnabled(QuizView::StartTest, false);
    m_view.setButtonDefault(QuizView::NextQuestion, false);
    // Question goes from 0 to 1 here, after the first draw.
    m.Question += 1;
    m_view.setQuestionText(Str(m.Question));
    m_view.focusAnswerBox();
}

// Maps a position among the unasked rows to a table row, and m_asked must be sorted. Example: with
// asked {2, 5} and position 4, 2 <= 4 gives 5, then 5 <= 5 gives 6, so the result is row 6, the
// fifth of the unasked rows 0, 1, 3, 4, 6.
int QuizEngine::rowAtRemainingPosition(int position) const
{
    // The rows not yet asked, in table order: skip over the asked ones.
    int row = position;
    for (int asked : m_asked) {
        if (asked <= row)
            ++row;
        else
            break;
    }
    return row;
}

void QuizEngine::HandleChoices()
{
    // Ten distinct rows among the m.Z not yet asked, each uniformly random
    // among those left: the first gives the quote, all ten give the choices.
    // Drawing positions directly costs the same on any size of table.
    std::vector<int> positions;
    positions.reserve(Choices);
    // With fewer than ten rows left, every remaining position is taken; a repeated draw is
    // discarded and drawn again.
    while (int(positions.size()) < std::min(Choices, int(m.Z))) {
        const int p = int(m_random.bounded(quint32(m.Z)));
        if (std::find(positions.begin(), positions.end(), p) == positions.end())
            positions.push_back(p);
    }

    QStringList choices;
    for (size_t i = 0; i < positions.size(); ++i) {
        const int row = rowAtRemainingPosition(positions[i]);
        choices.append(m_table.author(row));
        if (i == 0) {
            m_view.setQuote(m_table.quote(row));
            m.CorrectAnswer = m_table.author(row);
            m_drawnRow = row;
        }
    }
    // A Fisher-Yates shuffle, so the right author is not always the first choice.
    for (qsizetype i = choices.size() - 1; i > 0; --i)
        choices.swapItemsAt(i, qsizetype(m_random.bounded(quint32(i + 1))));
    m_view.setChoices(choices);

    // upper_bound keeps m_asked sorted for rowAtRemainingPosition.
    m_asked.insert(std::upper_bound(m_asked.begin(), m_asked.end(), m_drawnRow), m_drawnRow);
    m.Z -= 1;
}

void QuizEngine::ComboBox1_TextChanged()
{
    // Enter becomes enabled and default only while there is text and the question is unanswered.
    if (!m_view.answerText().isEmpty() && !m.AnswerGivenFlag) {
        m_view.setButtonEnabled(QuizView::Enter, true);
        m_view.setButtonDefault(QuizView::Enter, true);
    }
}

bool QuizEngine::answerIsRight() const
{
    // A typed answer counts whatever its letter case.
    return QString::compare(m_view.answerText(), m.CorrectAnswer, Qt::CaseInsensitive) == 0;
}

void QuizEngine::Enter_Action()
{
    // Set first so that later typing cannot re-enable Enter for this question.
    m.AnswerGivenFlag = true;
    const bool right = answerIsRight();
    if (right) {
        m_view.armTimer(QuizView::Timer2);
        m_view.setBanner(QStringLiteral("Excellent!"));
        m_view.setBannerVisible(true);
        // A right answer scores +5 and a wrong one -1, so 15 right and 5 wrong give 75 - 5 = 70.
        m.Points += 5;
        m_view.setPointsText(Str(m.Points));
        if (m.SoundFlag)
            m_view.playSound(QuizView::OK3);
        // Timer3's advance runs only if Next is enabled, and Next is not enabled after question
        // 20.
        m_view.armTimer(QuizView::Timer3);
    } else {
        if (m.SoundFlag)
            m_view.playSound(QuizView::Laser);
        m_view.setRightAuthor(m.CorrectAnswer);
        // Only a wrong answer to question 20 arms Timer1, which clears the quote and answer; after
        // an earlier wrong answer they stay on show until Next.
        if (m.Question > 19)
            m_view.armTimer(QuizView::Timer1);
        m_view.armTimer(QuizView::Timer2);
        m_view.setBanner(QStringLiteral("Nope!"));
        m_view.setBannerVisible(true);
        m_view.setRightAuthorVisible(true);
        m_view.setCorrectLabelVisible(true);
        m.Points -= 1;
        m_view.setPointsText(Str(m.Points));
    }
    m_view.setButtonEnabled(QuizView::Enter, false);

    if (m.Question == QuestionsPerTest) {
        m_view.setTestOverVisible(true);
        // After a wrong last answer, the quote stays until Timer1 clears it.
        if (right) {
            m_view.setAnswerText(QString());
            m_view.setAnswerBoxEnabled(false);
            m_view.setQuote(QString());
        }
        CheckScore();
        if (m.NewHighScoreFlag) {
            if (m.SoundFlag)
                m_view.playSound(QuizView::Applause);
            m_view.showNameEntry();
        }
        m_view.setButtonDefault(QuizView::NextQuestion, false);
        m_view.setButtonEnabled(QuizView::NextQuestion, false);
        m_view.setButtonDefault(QuizView::StartTest, true);
        m_view.setButtonEnabled(QuizView::StartTest, true);
        m_view.setCaptionsVisible(false);
    } else {
        m_view.setButtonDefault(QuizView::NextQuestion, true);
        m_view.setButtonEnabled(QuizView::NextQuestion, true);
    }
    m_view.setButtonDefault(QuizView::Enter, false);
    m_view.setButtonEnabled(QuizView::Enter, false);
}

void QuizEngine::CheckScore()
{
    // The table is not consulted at all for a result of 0 or less.
    m.NewHighScoreFlag = m.Points > 0 && m_scores.qualifies(m.Points);
}

void QuizEngine::NextQuestion_Action()
{
    m_view.setButtonDefault(QuizView::NextQuestion, false);
    m_view.setButtonEnabled(QuizView::NextQuestion, false);
    m.Question += 1;
    m_view.setQuestionText(Str(m.Question));
    // Cleared before the new choices arrive, because setChoices keeps whatever answer text is
    // there.
    m_view.clearChoiceSelection();
    m_view.setQuote(QString());
    m_view.setBannerVisible(false);
    m_view.setCorrectLabelVisible(false);
    m_view.setRightAuthorVisible(false);
    m.AnswerGivenFlag = false;
    HandleChoices();
}

void QuizEngine::Timer3_Action()
{
    // Pressing Next from the program acts only while the button is enabled.
    if (m_view.isButtonEnabled(QuizView::NextQuestion))
        NextQuestion_Action();
}

void QuizEngine::Timer2_Action()
{
    m_view.setBannerVisible(false);
}

void QuizEngine::Timer1_Action()
{
    m_view.setRightAuthorVisible(false);
    m_view.setCorrectLabelVisible(false);
    m_view.setAnswerText(QString());
    m_view.setAnswerBoxEnabled(false);
    m_view.setQuote(QString());
}

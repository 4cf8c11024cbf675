/*
 * Provides a test double for QuizView that stores each call in a public field, so tests drive the
 * engine and then read back what a real window would show. Setters overwrite fields, and playSound
 * and showMessage append to lists so order and repeats can be checked. showMaintenanceModal and
 * showNameEntry count calls, and the maintenance modal can run a test-supplied callback. The
 * initial values give tests a known starting state for points, question, captions and buttons.
 */
#pragma once

#include "quiz/quizview.h"

#include <QStringList>

#include <array>
#include <functional>

// Records what the engine shows, as a window would hold it.
class FakeQuizView : public QuizView
{
public:
    // Start as "200" and "20" so tests see a set value before the engine writes any.
    QString quote, answer, points = u"200"_qs, question = u"20"_qs, banner, rightAuthor;
    QStringList choices;
    bool answerBoxEnabled = true, bannerVisible = false, labelVisible = false,
         rightAuthorVisible = false, testOverVisible = false, captionsVisible = true;
    std::array<bool, 3> enabled {true, true, true};
    // Only the first button is default at the start.
    std::array<bool, 3> isDefault {true, false, false};
    std::array<bool, 3> armed {false, false, false};
    QList<Sound> sounds;
    QStringList messages;
    int maintenanceShownModal = 0, nameEntryShown = 0, focusCount = 0;
    bool maintenanceHidden = false;
    // Runs inside showMaintenanceModal, after the count rises, standing in for the player's action
    // while the modal is open.
    std::function<void()> onMaintenanceModal; // what the player does in it

    void setQuote(const QString &q) override { quote = q; }
    void setChoices(const QStringList &c) override { choices = c; }
    QString answerText() const override { return answer; }
    void setAnswerText(const QString &t) override { answer = t; }
    // Selection and answer text share one field here, so clearing the choice empties the answer.
    void clearChoiceSelection() override { answer.clear(); }
    void setAnswerBoxEnabled(bool e) override { answerBoxEnabled = e; }
    void focusAnswerBox() override { ++focusCount; }
    void setPointsText(const QString &t) override { points = t; }
    void setQuestionText(const QString &t) override { question = t; }
    void setBanner(const QString &t) override { banner = t; }
    void setBannerVisible(bool v) override { bannerVisible = v; }
    void setCorrectLabelVisible(bool v) override { labelVisible = v; }
    void setRightAuthor(const QString &a) override { rightAuthor = a; }
    void setRightAuthorVisible(bool v) override { rightAuthorVisible = v; }
    void setTestOverVisible(bool v) override { testOverVisible = v; }
    void setCaptionsVisible(bool v) override { captionsVisible = v; }
    void setButtonEnabled(Button b, bool e) override { enabled[b] = e; }
    void setButtonDefault(Button b, bool d) override { isDefault[b] = d; }
    // Reads back exactly what setButtonEnabled last stored for that button.
    bool isButtonEnabled(Button b) const override { return enabled[b]; }
    void armTimer(Timer t) override { armed[t] = true; }
    void disarmTimer(Timer t) override { armed[t] = false; }
    void playSound(Sound s) override { sounds.append(s); }
    void showMessage(const QString &t) override { messages.append(t); }
    void hideMaintenance() override { maintenanceHidden = true; }
    void showMaintenanceModal() override
    {
        ++maintenanceShownModal;
        if (onMaintenanceModal)
            onMaintenanceModal();
    }
    void showNameEntry() override { ++nameEntryShown; }
    // Does nothing, so tests cannot observe this call.
    void placeAndHideHighScores() override { }
};

#pragma once

#include <QString>
#include <QStringList>

// What the quiz engine asks of the main window and of the other windows it
// reaches. The main window implements it; tests use a recording fake.
class QuizView
{
public:
    enum Button { StartTest, Enter, NextQuestion };
    enum Timer { Timer1, Timer2, Timer3 };
    enum Sound { Laser, OK3, Applause };

    virtual ~QuizView() = default;

    virtual void setQuote(const QString &quote) = 0; // "" clears it
    virtual void setChoices(const QStringList &authors) = 0; // the ten choices
    virtual QString answerText() const = 0;
    virtual void setAnswerText(const QString &text) = 0;
    virtual void clearChoiceSelection() = 0;
    virtual void setAnswerBoxEnabled(bool enabled) = 0;
    virtual void focusAnswerBox() = 0;
    virtual void setPointsText(const QString &text) = 0;
    virtual void setQuestionText(const QString &text) = 0;
    virtual void setBanner(const QString &text) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void setCorrectLabelVisible(bool visible) = 0; // "Correct answer was"
    virtual void setRightAuthor(const QString &author) = 0;
    virtual void setRightAuthorVisible(bool visible) = 0;
    virtual void setTestOverVisible(bool visible) = 0;
    virtual void setCaptionsVisible(bool visible) = 0; // "Quote", "Choose author..."
    virtual void setButtonEnabled(Button button, bool enabled) = 0;
    virtual void setButtonDefault(Button button, bool isDefault) = 0;
    virtual bool isButtonEnabled(Button button) const = 0;
    virtual void armTimer(Timer timer) = 0; // fire once
    virtual void disarmTimer(Timer timer) = 0;
    virtual void playSound(Sound sound) = 0;
    virtual void showMessage(const QString &text) = 0; // modal, OK only
    virtual void hideMaintenance() = 0;
    virtual void showMaintenanceModal() = 0; // returns when it is closed
    virtual void showNameEntry() = 0; // Congratulations, non-modal
    virtual void placeAndHideHighScores() = 0; // left 740, top 70, hidden
};

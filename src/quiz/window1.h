/*
 * Declares the main quiz window, which is both a Qt main window and the QuizView through which the
 * game's engine changes what the player sees and reads the typed answer. The window holds a
 * reference to the App, so the App must outlive it. Buttons and timers sit in fixed arrays indexed
 * by the Button and Timer values the QuizView calls pass in. Event_Open must run when the window
 * opens so that the sound setting is read and the game is reset before play.
 */
#pragma once

#include "quizview.h"

#include <QMainWindow>

#include <array>

class App;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The main window, where the quiz is played. Closing it ends the run.
class Window1 : public QMainWindow, public QuizView
{
    Q_OBJECT
public:
    explicit Window1(App &app, QWidget *parent = nullptr);

    // The window's open event: reads the sound setting and resets the game.
    void Event_Open();

    // Indexes the button array directly by the Button value, so b must lie in 0 to 2.
    QPushButton *button(Button b) const { return m_buttons[b]; }
    // Indexes the timer array by the Timer value; the same 0 to 2 range holds.
    QTimer *timer(Timer t) const { return m_timers[t]; }

    // QuizView
    void setQuote(const QString &quote) override;
    void setChoices(const QStringList &authors) override;
    QString answerText() const override;
    void setAnswerText(const QString &text) override;
    void clearChoiceSelection() override;
    void setAnswerBoxEnabled(bool enabled) override;
    void focusAnswerBox() override;
    void setPointsText(const QString &text) override;
    void setQuestionText(const QString &text) override;
    void setBanner(const QString &text) override;
    void setBannerVisible(bool visible) override;
    void setCorrectLabelVisible(bool visible) override;
    void setRightAuthor(const QString &author) override;
    void setRightAuthorVisible(bool visible) override;
    void setTestOverVisible(bool visible) override;
    void setCaptionsVisible(bool visible) override;
    void setButtonEnabled(Button button, bool enabled) override;
    void setButtonDefault(Button button, bool isDefault) override;
    bool isButtonEnabled(Button button) const override;
    void armTimer(Timer timer) override;
    void disarmTimer(Timer timer) override;
    void playSound(Sound sound) override;
    void showMessage(const QString &text) override;
    void hideMaintenance() override;
    void showMaintenanceModal() override;
    void showNameEntry() override;
    void placeAndHideHighScores() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Held by reference; the window never owns or deletes the App.
    App &m_app;
    QLineEdit *m_chosenQuote;
    QLabel *m_staticText1, *m_staticText2, *m_points, *m_questionNo, *m_banner, *m_answer, *m_label,
        *m_testOver;
    QComboBox *m_comboBox;
    // Brace-initialised, so every slot is null until the constructor fills it.
    std::array<QPushButton *, 3> m_buttons {};
    // Also null-filled until construction; timer() returns whatever pointer the slot holds.
    std::array<QTimer *, 3> m_timers {};
};

/*
 * Lays out the main quiz window at fixed pixel positions and implements QuizView on its widgets,
 * so the engine reaches the controls only through these methods. The constructor wires the
 * buttons, the editable answer combo box and three single-shot timers to the engine's action
 * methods. Most QuizView methods forward to a widget, and the rest pass to the App. Closing the
 * window notifies the App and quits the application.
 */
#include "window1.h"

#include "app/addresses.h"
#include "app/app.h"
#include "app/menus.h"
#include "platform/controls.h"
#include "platform/defaultbutton.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "quizengine.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// Lets a screen reader say a result as it appears.
void announce(QLabel *label)
{
    QAccessibleEvent event(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void makeRed(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xFF, 0x02, 0x14));
    label->setPalette(p);
}

} // namespace

Window1::Window1(App &app, QWidget *parent) : QMainWindow(parent), m_app(app)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Quillora"));
    // Only the maximize button is removed; the fixed-size constraint below keeps the window from
    // being resized.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setMenuBar(m_app.menus().MenuBar1(this));
    auto *area = new QWidget(this);
    area->setFixedSize(562, 335);
    setCentralWidget(area);
    // The window then takes the size of the central area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Every label is bold Arial at the given point size, used as pixels.
    auto label = [&](const char *name, QRect geometry, const QString &text, int points,
                     Qt::Alignment align) {
        return makeLabel(area, name, geometry, text, arialFont(points, true), align);
    };
    auto pushButton = [&](const char *name, QRect geometry, const QString &text) {
        return makeButton(area, name, geometry, text, arialFont(12, true));
    };

    // In creation order, which is also the tab order.
    m_chosenQuote = new QLineEdit(area);
    m_chosenQuote->setObjectName(QStringLiteral("ChosenQuote"));
    m_chosenQuote->setGeometry(64, 108, 440, 26);
    m_chosenQuote->setReadOnly(true);
    m_chosenQuote->setAlignment(Qt::AlignCenter);
    m_chosenQuote->setFont(arialFont(12, true));
    // Text and background colours are set explicitly, so the read-only quote is drawn as black
    // text on white whatever the style's palette.
    QPalette blackOnWhite = m_chosenQuote->palette();
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    m_chosenQuote->setPalette(blackOnWhite);
    m_chosenQuote->setAccessibleName(tr("Quote"));
    m_staticText1 = label("StaticText1", {64, 82, 440, 20}, tr("Quote"), 12, Qt::AlignHCenter);
    m_staticText2 = label("StaticText2", {166, 142, 237, 20},
                          tr("Choose author from drop-down menu"), 12, Qt::AlignHCenter);
    // m_buttons is indexed by QuizView::Button, so these three slots are the buttons the engine
    // names.
    m_buttons[Enter] = pushButton("Enter", {435, 181, 100, 20}, tr("My Answer"));
    label("StaticText5", {432, 56, 60, 20}, tr("Points:"), 12, Qt::AlignRight);
    m_points = label("NPoints", {496, 56, 35, 20}, QString(), 12, Qt::AlignHCenter);
    m_points->setAccessibleName(tr("Points"));
    auto *quit = pushButton("Quit", {34, 56, 100, 20}, tr("Quit"));
    m_buttons[StartTest] = pushButton("StartTest", {34, 22, 100, 20}, tr("Start Test"));
    m_banner = label("Banner", {193, 37, 180, 30}, QString(), 22, Qt::AlignHCenter);
    makeRed(m_banner);
    m_banner->hide();
    m_comboBox = new QComboBox(area);
    m_comboBox->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox->setGeometry(166, 168, 237, 18);
    // Editable so an author can be typed; NoInsert keeps typed text out of the list, and with no
    // completer nothing is filled in while typing.
    m_comboBox->setEditable(true);
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox->setCompleter(nullptr);
    m_comboBox->setFont(arialFont(12, false));
    m_comboBox->setAccessibleName(tr("Author"));
    label("StaticText9", {428, 22, 64, 20}, tr("Answer:"), 12, Qt::AlignRight);
    m_questionNo = label("QuestionNo", {503, 22, 20, 20}, QString(), 12, Qt::AlignHCenter);
    m_questionNo->setAccessibleName(tr("Question number"));
    m_answer = label("Answer", {134, 247, 300, 30}, QString(), 22, Qt::AlignHCenter);
    m_answer->setAccessibleDescription(tr("The right author"));
    makeRed(m_answer);
    m_answer->hide();
    m_label = label("Label", {184, 226, 200, 20}, tr("Correct answer was"), 12, Qt::AlignHCenter);
    m_label->hide();
    m_buttons[NextQuestion] = pushButton("NextQuestion", {435, 223, 100, 20}, tr("Next"));
    m_testOver = label("TestOver", {428, 140, 119, 20}, tr("Test Over!"), 20, Qt::AlignHCenter);
    makeRed(m_testOver);
    m_testOver->hide();
    auto *kagi = pushButton("Kagi", {26, 286, 115, 20}, tr("Support Vantrel"));

    const char *timerNames[] = {"Timer1", "Timer2", "Timer3"};
    // Each timer fires once per arm, with the engine's intervals: 5000 ms for Timer1 and Timer2,
    // and 1000 ms for Timer3.
    for (int t = 0; t < 3; ++t) {
        m_timers[t] = new QTimer(this);
        m_timers[t]->setObjectName(QLatin1String(timerNames[t]));
        m_timers[t]->setSingleShot(true);
        m_timers[t]->setInterval(QuizEngine::TimerMs[t]);
    }

    // The lambdas hold the engine by reference, so it must outlive this window's connections.
    QuizEngine &engine = m_app.engine(*this);
    connect(m_buttons[StartTest], &QPushButton::clicked, this,
            [&engine] { engine.StartTest_Action(); });
    connect(m_buttons[Enter], &QPushButton::clicked, this, [&engine] { engine.Enter_Action(); });
    connect(m_buttons[NextQuestion], &QPushButton::clicked, this,
            [&engine] { engine.NextQuestion_Action(); });
    connect(quit, &QPushButton::clicked, this, [&engine] { engine.Quit_Action(); });
    connect(m_comboBox, &QComboBox::editTextChanged, this,
            [&engine] { engine.ComboBox1_TextChanged(); });
    connect(m_timers[Timer1], &QTimer::timeout, this, [&engine] { engine.Timer1_Action(); });
    connect(m_timers[Timer2], &QTimer::timeout, this, [&engine] { engine.Timer2_Action(); });
    connect(m_timers[Timer3], &QTimer::timeout, this, [&engine] { engine.Timer3_Action(); });
    connect(kagi, &QPushButton::clicked, this,
            [this] { m_app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::OrderPage))); });

    // With the filter in place, Return in the window presses whichever button the engine last made
    // default.
    DefaultButtonKeys::install(this);
}

void Window1::Event_Open()
{
    // The sound setting is read before the engine resets the board; the defaults and hidden labels
    // set afterwards match what Initialize leaves.
    m_app.readSoundSetting();
    m_app.engine(*this).Initialize();
    setButtonDefault(StartTest, true);
    setButtonDefault(Enter, false);
    m_answer->hide();
    m_label->hide();
}

void Window1::closeEvent(QCloseEvent *event)
{
    m_app.Event_Close();
    event->accept();
    // Quitting the event loop ends the program even while other top-level windows are open.
    QCoreApplication::quit();
}

void Window1::setQuote(const QString &quote)
{
    m_chosenQuote->setText(quote);
    // Cursor position 0 shows the start of a quote that is longer than the field.
    m_chosenQuote->setCursorPosition(0);
}

void Window1::setChoices(const QStringList &authors)
{
    // Replacing the list leaves the answer text as it was.
    const QString text = m_comboBox->currentText();
    const QSignalBlocker block(m_comboBox);
    m_comboBox->clear();
    m_comboBox->addItems(authors);
    m_comboBox->setCurrentIndex(-1);
    m_comboBox->setEditText(text);
}

QString Window1::answerText() const
{
    return m_comboBox->currentText();
}

void Window1::setAnswerText(const QString &text)
{
    m_comboBox->setEditText(text);
}

void Window1::clearChoiceSelection()
{
    m_comboBox->setCurrentIndex(-1);
    // The cleared edit text emits editTextChanged, and the engine's handler ignores empty text.
    m_comboBox->setEditText(QString());
}

void Window1::setAnswerBoxEnabled(bool enabled)
{
    m_comboBox->setEnabled(enabled);
}

void Window1::focusAnswerBox()
{
    m_comboBox->setFocus(Qt::OtherFocusReason);
}

void Window1::setPointsText(const QString &text)
{
    m_points->setText(text);
}

void Window1::setQuestionText(const QString &text)
{
    m_questionNo->setText(text);
}

void Window1::setBanner(const QString &text)
{
    m_banner->setText(text);
}

void Window1::setBannerVisible(bool visible)
{
    m_banner->setVisible(visible);
    // Only showing the banner raises the alert, so a screen reader speaks it once each time it
    // appears.
    if (visible)
        announce(m_banner);
}

void Window1::setCorrectLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}

void Window1::setRightAuthor(const QString &author)
{
    m_answer->setText(author);
}

void Window1::setRightAuthorVisible(bool visible)
{
    m_answer->setVisible(visible);
    if (visible)
        announce(m_answer);
}

void Window1::setTestOverVisible(bool visible)
{
    m_testOver->setVisible(visible);
}

void Window1::setCaptionsVisible(bool visible)
{
    m_staticText1->setVisible(visible);
    m_staticText2->setVisible(visible);
}

void Window1::setButtonEnabled(Button button, bool enabled)
{
    m_buttons[button]->setEnabled(enabled);
}

void Window1::setButtonDefault(Button button, bool isDefault)
{
    // The default button is the one DefaultButtonKeys clicks on Return.
    m_buttons[button]->setDefault(isDefault);
}

bool Window1::isButtonEnabled(Button button) const
{
    return m_buttons[button]->isEnabled();
}

void Window1::armTimer(Timer timer)
{
    // start() on a running timer restarts its full interval.
    m_timers[timer]->start();
}

void Window1::disarmTimer(Timer timer)
{
    m_timers[timer]->stop();
}

void Window1::playSound(Sound sound)
{
    m_app.playSound(sound);
}

void Window1::showMessage(const QString &text)
{
    // Messages go through the App's Dialogs object, so tests can answer them.
    m_app.dialogs().message(this, text);
}

void Window1::hideMaintenance()
{
    m_app.hideMaintenance();
}

void Window1::showMaintenanceModal()
{
    // Returns only once the maintenance window closes, which Setup's recount loop depends on.
    m_app.showMaintenanceModal();
}

void Window1::showNameEntry()
{
    m_app.showNameEntry();
}

void Window1::placeAndHideHighScores()
{
    m_app.placeAndHideHighScores();
}

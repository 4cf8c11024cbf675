/*
 * Builds the High Scores window, a table view over the App's HighScoreTable model plus a Clear
 * Scores button. The view shows the model's rows as they stand. Name edits made in the view go
 * through the model's setData, which saves the table. Clear Scores asks for confirmation through
 * the App's dialogs before the model empties every row.
 */
#include "gamescores.h"

#include "app/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "scores/highscoretable.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

GameScores::GameScores(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("GameScores"));
    setWindowTitle(tr("High Scores"));
    setUpFixedWindow(this, 250, 236);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("HighScores"));
    m_list->setGeometry(20, 20, 210, 158);
    m_list->setFont(arialFont(12, false));
    // The model belongs to the App; the view only borrows it, so it shares any change made
    // elsewhere.
    m_list->setModel(&app.highScores());
    m_list->verticalHeader()->hide();
    // Ten rows and the heading fit the list without scrolling.
    m_list->verticalHeader()->setMinimumSectionSize(10);
    // Ten rows of 13 pixels plus the 24-pixel heading take 154 of the view's 158 pixels.
    m_list->verticalHeader()->setDefaultSectionSize(13);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setFixedHeight(24);
    m_list->horizontalHeader()->setSectionsClickable(false);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Integer arithmetic: 210*65/100 is 136, less 2 gives 134, and 210*35/100 is 73, less 2 gives
    // 71, so both columns total 205 within the 210-pixel view.
    m_list->setColumnWidth(0, 210 * 65 / 100 - 2);
    m_list->setColumnWidth(1, 210 * 35 / 100 - 2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Edits start on double-click or the edit key; the model's flags allow them only in the name
    // column.
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Kept off so row order always stays the model's rank order.
    m_list->setSortingEnabled(false);
    m_list->setAccessibleName(tr("High scores"));

    QPushButton *clear = makeButton(this, "ClearScores", {75, 196, 100, 20}, tr("Clear Scores"),
                                    arialFont(12, true));
    connect(clear, &QPushButton::clicked, this, &GameScores::ClearScores_Action);
}

void GameScores::ClearScores_Action()
{
    // A refusal leaves the table and its file untouched.
    if (m_app.dialogs().confirm(this,
                                QStringLiteral("Last chance - I'm going to clear the scores!")))
        m_app.highScores().clearScores();
}

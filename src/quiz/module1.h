#pragma once

#include <QString>

// The game state shared between the windows. One instance is owned by the
// application object and passed to whoever needs it.
struct Module1
{
    qint32 Points = 0; // points of the current or last test
    qint32 Question = 0; // number of the question on show (1 to 20); 0 before a test
    qint32 Z = 0; // rows not yet asked in this test
    bool AnswerGivenFlag = false;
    bool NewHighScoreFlag = false;
    bool SoundFlag = false;
    QString CorrectAnswer; // the author of the quote on show
    QString QuoteName; // scratch: author of the row being copied
    QString Quote; // scratch: quote of the row being copied
    QString Name; // the name last entered for a high score
};

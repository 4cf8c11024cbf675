#pragma once

#include "quiz/quizview.h"

#include <QObject>

#include <array>

class QSoundEffect;

// The game's three sounds, each loaded from the resources on its first use
// and kept for the run. Playing never waits; with no audio device nothing
// is heard and nothing fails.
class SoundBoard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void play(QuizView::Sound sound);
    // How many sounds have been loaded so far (none while sound is off).
    int loadedCount() const;

private:
    std::array<QSoundEffect *, 3> m_effects {};
};

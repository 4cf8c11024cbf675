/*
 * Plays the game's sounds, making each QSoundEffect on first use and reusing it afterwards.
 */
#include "soundboard.h"

#include <QSoundEffect>
#include <QUrl>

void SoundBoard::play(QuizView::Sound sound)
{
    static const char *const files[]
        = {"qrc:/sounds/Laser.wav", "qrc:/sounds/OK3.wav", "qrc:/sounds/Applause.wav"};
    // A reference to the slot, so a newly made effect is stored in it; the effect is owned by the
    // board.
    QSoundEffect *&effect = m_effects[size_t(sound)];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QString::fromLatin1(files[sound])));
    }
    effect->play();
}

int SoundBoard::loadedCount() const
{
    int n = 0;
    for (QSoundEffect *e : m_effects)
        n += e != nullptr;
    return n;
}

/*
 * Derives playback from the clock instead of advancing it per frame: a play stores its start time,
 * and later questions compare that with the current real time.
 */
#include "engine/AudioSource.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

double AudioSource::Now() const { return node() ? world().clock().RealSeconds() : 0.0; }

double AudioSource::PlayLength() const {
    if (!clip) return 0;
    // A 3 second clip at pitch 2 lasts 1.5; a zero or negative pitch counts as 1.
    return pitch > 0 ? clip->length / pitch : clip->length;
}

void AudioSource::Play() {
    if (!clip || !node() || !node()->activeInHierarchy()) return;
    m_playing = true;
    m_startedAt = Now();
    ++m_plays;
}

void AudioSource::Stop() { m_playing = false; }

bool AudioSource::isPlaying() const {
    if (!m_playing || !clip) return false;
    if (loop) return true;
    // m_playing stays set when a clip runs out, so elapsed time decides.
    return Now() - m_startedAt < PlayLength();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    double elapsed = (Now() - m_startedAt) * (pitch > 0 ? pitch : 1);
    if (loop && clip->length > 0) elapsed = std::fmod(elapsed, static_cast<double>(clip->length));
    return static_cast<float>(elapsed);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { m_playing = false; }

}  // namespace engine

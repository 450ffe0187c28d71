#pragma once
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

/// A sound source's state. A play of a clip lasts the clip's length (divided by `pitch`) in
/// real time — audio ignores the time scale and pauses — unless `loop`. Nothing is heard headless.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    /// Plays whenever the node becomes active.
    bool playOnAwake = false;

    /// Starts the clip from its beginning (restarting a playing one). Without a clip, or while
    /// the node is inactive, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    /// Real seconds into the current play (within the loop when looping); 0 when not playing.
    float time() const;
    /// How many plays have started (tests read it).
    int playCount() const { return m_plays; }

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    double PlayLength() const;
    bool m_playing = false;
    double m_startedAt = 0;
    int m_plays = 0;
};

}  // namespace engine

#pragma once
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

/// A particle effect's state: whether it plays, for how long, and how it looks at emission.
/// A play lasts `duration` seconds of scaled time (unscaled with `useUnscaledTime`) and then
/// ends, unless `loop`. Nothing is simulated or drawn headless.
class ParticleSystem : public Component {
public:
    /// What happens to the node when a play ends or is stopped.
    enum class StopAction { None, Disable, Destroy };

    float duration = 1;
    bool loop = false;
    /// Plays whenever the node becomes active.
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    float startSize = 1;
    Color startColor = Color::white();
    /// The particle's picture, tinted by `startColor`; nullptr: a soft disc of that colour.
    std::shared_ptr<const Sprite> sprite;
    int sortingOrder = 0;
    StopAction stopAction = StopAction::None;

    /// Starts a play (a playing system just goes on). Ignored while the node is inactive.
    /// With `withChildren` the particle systems below play too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return m_playing; }
    bool isStopped() const { return !m_playing; }
    /// Seconds into the current play (within the loop when looping).
    float time() const { return m_time; }
    /// How many plays have started (tests read it).
    int playCount() const { return m_plays; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Ended();
    bool m_playing = false;
    float m_time = 0;
    int m_plays = 0;
};

}  // namespace engine

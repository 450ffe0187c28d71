#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/SkeletonAnimationState.h"
#include "engine/SkeletonData.h"

namespace engine {

/// What the world skeleton (`SkeletonAnimation`) and the UI one (`SkeletonGraphic`) share: the
/// skeleton asset, the animation state and the playback controls. Find either on a node with
/// `GetComponent<SkeletonPlayer>()`. Runs on scaled time unless `unscaledTime`.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    /// Changes the skeleton (clearing the tracks).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_state.SetData(std::move(data)); }
    const SkeletonData* skeletonData() const { return m_state.data().get(); }
    SkeletonAnimationState& state() { return m_state; }
    const SkeletonAnimationState& state() const { return m_state; }

    bool HasAnimation(const std::string& name) const;
    /// Seconds of the named clip; 0 (logged) when the skeleton has no such clip.
    float GetDuration(const std::string& name) const;
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop) {
        return m_state.SetAnimation(track, name, loop);
    }
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0) {
        return m_state.AddAnimation(track, name, loop, delay);
    }

    /// Loop flag used by `SetAnimationName`.
    bool loop = false;
    /// The clip on track 0, or "" when none.
    std::string AnimationName() const;
    /// Plays `name` on track 0 with `loop`; the same clip already playing with the same loop
    /// flag goes on rather than restarting. "" clears track 0.
    void SetAnimationName(const std::string& name);

    /// Playback speed of the whole skeleton (the state's and each entry's multiply it).
    float timeScale = 1;
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool paused() const { return m_paused; }
    bool unscaledTime = false;

    /// The x scale of the named bone: set here, else the asset's, else 1 (logged once).
    float BoneScaleX(const std::string& bone) const;
    void SetBoneScaleX(const std::string& bone, float scaleX) { m_boneScaleX[bone] = scaleX; }
    /// The asset's height (0 without one).
    float height() const { return skeletonData() ? skeletonData()->height : 0; }

protected:
    /// One frame of playback; the components call it from `Update`.
    void AdvanceFrame();

private:
    SkeletonAnimationState m_state;
    bool m_paused = false;
    std::unordered_map<std::string, float> m_boneScaleX;
    mutable std::set<std::string> m_missingBonesLogged;
};

}  // namespace engine

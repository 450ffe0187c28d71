/*
 * Puts simple playback controls over a SkeletonAnimationState, with the by-name ones acting on
 * track 0. AdvanceFrame picks the clock and feeds the state, while clip and bone lookups read the
 * skeleton asset that the state holds.
 */
#include "engine/SkeletonPlayer.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return skeletonData() && skeletonData()->FindAnimation(name) != nullptr;
}

float SkeletonPlayer::GetDuration(const std::string& name) const {
    const SkeletonClip* clip = skeletonData() ? skeletonData()->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Error("Animation not found: \"" + name + "\"");
        return 0;
    }
    return clip->duration;
}

std::string SkeletonPlayer::AnimationName() const {
    const TrackEntry* current = m_state.GetCurrent(0);
    return current ? current->animationName() : std::string();
}

void SkeletonPlayer::SetAnimationName(const std::string& name) {
    if (name.empty()) {
        m_state.ClearTrack(0);
        return;
    }
    const TrackEntry* current = m_state.GetCurrent(0);
    // Setting the same name every frame therefore does not restart the clip. A finished
    // non-looping clip stays current on its track, so naming it again does not replay it either.
    if (current && current->animationName() == name && current->loop == loop) return;
    m_state.SetAnimation(0, name, loop);
}

float SkeletonPlayer::BoneScaleX(const std::string& bone) const {
    auto it = m_boneScaleX.find(bone);
    if (it != m_boneScaleX.end()) return it->second;
    if (const SkeletonData* data = skeletonData())
        if (const SkeletonData::Bone* b = data->FindBone(bone)) return b->scaleX;
    // insert reports true only for a name not seen before, which limits the warning to one per
    // bone and player even when the scale is read every frame.
    if (m_missingBonesLogged.insert(bone).second) Log::Warning("Bone not found: \"" + bone + "\"");
    return 1;
}

void SkeletonPlayer::AdvanceFrame() {
    if (m_paused) return;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The state and the entry apply their own speeds later: a 0.02 s frame at 2 here and 0.5 in
    // the state advances 0.02 s.
    m_state.Update(dt * timeScale);
}

}  // namespace engine

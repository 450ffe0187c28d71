#pragma once
#include <string>

#include "engine/Signal.h"
#include "engine/SkeletonClip.h"

namespace engine {

class SkeletonAnimationState;

/// One animation playing (or queued) on a track of a skeleton. Its listeners run before the
/// state's own listeners for the same event.
class TrackEntry {
public:
    TrackEntry(SkeletonClip clip, int track, bool loop_) : loop(loop_), m_clip(std::move(clip)), m_track(track) {}

    bool loop;
    float timeScale = 1;
    /// Queued: track seconds of the entry before it after which this one starts.
    float delay = 0;

    Signal<TrackEntry&> onStart;
    Signal<TrackEntry&, const SkeletonClip::Event&> onEvent;
    /// At the end of every loop (once for an entry that does not loop).
    Signal<TrackEntry&> onComplete;
    /// When the entry stops being played: replaced, cleared, or followed by a queued one.
    Signal<TrackEntry&> onEnd;

    const SkeletonClip& animation() const { return m_clip; }
    const std::string& animationName() const { return m_clip.name; }
    float duration() const { return m_clip.duration; }
    int trackIndex() const { return m_track; }
    /// Seconds this entry has played (its time scale applied), across loops.
    double trackTime() const { return m_trackTime; }
    /// Where in the clip it stands: within the loop, or held at the end once done.
    float animationTime() const;
    /// Played to its end at least once.
    bool isComplete() const { return m_completions > 0; }
    int completions() const { return m_completions; }

private:
    friend class SkeletonAnimationState;
    SkeletonClip m_clip;  // a copy: the entry outlives a replaced skeleton asset
    int m_track;
    double m_trackTime = 0;
    bool m_applied = false;      // events at time 0 fire on the first advance
    bool m_interrupted = false;  // replaced or cleared: its undispatched events are dropped
    int m_completions = 0;
};

}  // namespace engine

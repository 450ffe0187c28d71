#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/SkeletonData.h"
#include "engine/TrackEntry.h"

namespace engine {

/// The animations playing on a skeleton's tracks, and their events. Advancing computes every
/// event first and only then runs the listeners, in order; a listener may set animations
/// (its changes are dispatched in the same pass) or subscribe more listeners (they stay and
/// hear the next events). Events still waiting for an entry that a listener replaced are dropped.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : m_data(std::move(data)) {}

    /// Changing the skeleton clears every track (without end events).
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    /// Plays `name` on `track` now, replacing what played there and dropping what was queued.
    /// Its start event is dispatched before this returns. nullptr (logged) for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    /// Queues `name` after the last entry of `track`: with `delay` <= 0 it starts when that
    /// entry ends its current loop (plus `delay`), else `delay` seconds after that entry began.
    /// On an empty track it starts after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on `track`, or nullptr.
    TrackEntry* GetCurrent(int track) const;
    std::shared_ptr<TrackEntry> GetCurrentShared(int track) const;
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    float timeScale = 1;
    /// Advances every track by `delta` seconds (times `timeScale`), then dispatches.
    void Update(float delta);

    Signal<TrackEntry&> onStart;
    Signal<TrackEntry&, const SkeletonClip::Event&> onEvent;
    Signal<TrackEntry&> onComplete;
    Signal<TrackEntry&> onEnd;

private:
    enum class Kind { Start, Event, Complete, End };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonClip::Event event;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queued;
    };

    const SkeletonClip* Find(const std::string& name) const;
    Track& TrackAt(int track);
    void Interrupt(Track& t);
    void AdvanceTrack(Track& t, float delta);
    void Span(const std::shared_ptr<TrackEntry>& entry, double delta);
    void Drain();

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<Pending> m_pending;
    bool m_draining = false;
};

}  // namespace engine

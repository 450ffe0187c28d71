/*
 * Keeps one playing entry and a queue per track, and turns elapsed time into start, event,
 * complete and end notices. Playback changes only append notices to m_pending; Drain hands them to
 * the entry's own listeners first and then to the state-wide ones. Update runs AdvanceTrack on
 * each track, which splits the step between the current entry and the queued ones, and Span
 * records what each part crossed. Because listeners run only in Drain, they can change tracks
 * without disturbing a loop that is still walking them.
 */
#include "engine/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Timeline.h"

namespace engine {
namespace {
// A clip shorter than a frame must not spin a frame into thousands of loops.
constexpr int MAX_LOOPS_PER_ADVANCE = 64;
}  // namespace

// Folds the running track time into a position within the clip. With a duration of 2 and a track
// time of 5, a looping entry is at 1 and a non-looping one is held at 2. A clip without length
// returns early, so fmod never gets a zero divisor.
float TrackEntry::animationTime() const {
    float d = m_clip.duration;
    if (d <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(m_trackTime, static_cast<double>(d)));
    return static_cast<float>(std::min(m_trackTime, static_cast<double>(d)));
}

void SkeletonAnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    for (auto& t : m_tracks) {
        // Notices still waiting in m_pending keep the entry alive, so the flag is what makes Drain
        // skip its remaining events and completions.
        if (t.current) t.current->m_interrupted = true;
        t.current.reset();
        t.queued.clear();
    }
}

const SkeletonClip* SkeletonAnimationState::Find(const std::string& name) const {
    const SkeletonClip* clip = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!clip)
        Log::Error("Animation not found: \"" + name + "\" in skeleton \"" + (m_data ? m_data->name : "") + "\"");
    return clip;
}

SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int track) {
    // Asking for track 3 first also creates empty tracks 0 to 2. Growing the vector can move the
    // tracks, so a Track reference must not be kept past a later call.
    if (static_cast<int>(m_tracks.size()) <= track) m_tracks.resize(static_cast<size_t>(track) + 1);
    return m_tracks[static_cast<size_t>(track)];
}

void SkeletonAnimationState::Interrupt(Track& t) {
    t.queued.clear();
    if (!t.current) return;
    t.current->m_interrupted = true;
    // Drain does not test the interrupted flag for an End notice, so a replaced entry still
    // reports its end while its waiting events are dropped.
    m_pending.push_back({Kind::End, t.current, {}});
    t.current.reset();
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) return nullptr;
    // The lookup comes before the track is touched, so an unknown name leaves the current
    // animation and its queue as they were.
    const SkeletonClip* clip = Find(name);
    if (!clip) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*clip, track, loop);
    Track& t = TrackAt(track);
    Interrupt(t);
    t.current = entry;
    m_pending.push_back({Kind::Start, entry, {}});
    // Called from a listener, this returns at once and the pass already running sends the notices.
    // Listeners may resize m_tracks or replace the entry, so t is not used afterwards and the
    // local entry is returned.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                                 float delay) {
    if (track < 0) return nullptr;
    const SkeletonClip* clip = Find(name);
    if (!clip) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*clip, track, loop);
    Track& t = TrackAt(track);
    if (!t.current) {
        // The entry takes the track at once; AdvanceTrack counts this delay down before the
        // entry's own time moves.
        entry->delay = std::max(0.0f, delay);
        t.current = entry;
        m_pending.push_back({Kind::Start, entry, {}});
        Drain();
        return entry;
    }
    const TrackEntry& last = t.queued.empty() ? *t.current : *t.queued.back();
    if (delay <= 0) {
        // From the end of the loop the last entry is in (the end of its first, once queued).
        double d = last.duration();
        double until = d;
        // A looping entry of duration 2 at track time 5 is in its third loop, so until is 2 * (1 +
        // 2) = 6, and a delay of -0.5 gives 5.5.
        if (&last == t.current.get() && last.loop && d > 0) until = d * (1 + std::floor(last.m_trackTime / d));
        delay = static_cast<float>(std::max(0.0, until + delay));
    }
    // For a queued entry the delay is a point on the previous entry's track time, not a countdown
    // as it is for a current one.
    entry->delay = delay;
    t.queued.push_back(entry);
    return entry;
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return;
    Interrupt(m_tracks[static_cast<size_t>(track)]);
    Drain();
}

void SkeletonAnimationState::ClearTracks() {
    // All tracks are emptied before any end notice goes out, so an animation set by an end
    // listener is not cleared by this loop.
    for (auto& t : m_tracks) Interrupt(t);
    Drain();
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) const { return GetCurrentShared(track).get(); }

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrentShared(int track) const {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current;
}

void SkeletonAnimationState::Update(float delta) {
    float d = delta * timeScale;
    if (d > 0)
        for (auto& t : m_tracks) AdvanceTrack(t, d);
    Drain();
}

void SkeletonAnimationState::AdvanceTrack(Track& t, float delta) {
    std::shared_ptr<TrackEntry> entry = t.current;
    if (!entry) return;
    double raw = delta;
    if (entry->delay > 0) {
        entry->delay -= static_cast<float>(raw);
        if (entry->delay > 0) return;
        // The overshoot is carried into the clip: a delay of 0.1 and a step of 0.25 leave 0.15 to
        // play.
        raw = -entry->delay;
        entry->delay = 0;
    }
    for (;;) {
        // raw is time before the entry's own speed and d is time after it; track times and queued
        // delays are compared in the latter.
        double d = raw * entry->timeScale;
        std::shared_ptr<TrackEntry> next = t.queued.empty() ? nullptr : t.queued.front();
        if (!next || entry->m_trackTime + d < next->delay) {
            Span(entry, d);
            return;
        }
        // The entry may already be past the switch point, for instance when a non-looping clip
        // ended earlier, so the part is kept from going negative.
        double part = std::max(0.0, next->delay - entry->m_trackTime);
        Span(entry, part);
        // The rest is turned back into unscaled time for the next entry's own speed. At track time
        // 1.8 with speed 2, a raw step of 0.5 gives d = 1; a switch at 2 uses 0.2 and passes on
        // 0.8 / 2 = 0.4.
        raw = entry->timeScale > 0 ? (d - part) / entry->timeScale : 0;
        t.queued.pop_front();
        // The finished entry is not marked interrupted, so the events and completions Span has
        // just recorded for it are still delivered, ahead of this end.
        m_pending.push_back({Kind::End, entry, {}});
        // Once the entry is current, a leftover delay would be read as a countdown and hold it
        // still on the next update.
        next->delay = 0;
        t.current = next;
        m_pending.push_back({Kind::Start, next, {}});
        entry = next;
    }
}

void SkeletonAnimationState::Span(const std::shared_ptr<TrackEntry>& entry, double delta) {
    if (delta <= 0) return;
    // The value -1 marks the entry's first advance; the branch for clips without length uses it to
    // send their events only once.
    const double from = entry->m_applied ? entry->m_trackTime : -1.0;
    entry->m_applied = true;
    entry->m_trackTime += delta;
    auto onEvent = [&](const SkeletonClip::Event& ev) { m_pending.push_back({Kind::Event, entry, ev}); };
    auto onComplete = [&] {
        ++entry->m_completions;
        m_pending.push_back({Kind::Complete, entry, {}});
    };
    if (entry->m_clip.duration <= 0) {
        // A clip without length completes on every advance while looping, else once.
        if (from < 0)
            for (const auto& ev : entry->m_clip.events) onEvent(ev);
        if (entry->loop || entry->m_completions == 0) onComplete();
        return;
    }
    CrossTimeline(entry->m_clip.events, entry->m_clip.duration, entry->loop, from, entry->m_trackTime, onEvent,
                  onComplete, MAX_LOOPS_PER_ADVANCE);
}

void SkeletonAnimationState::Drain() {
    if (m_draining) return;
    m_draining = true;
    // By index: listeners may queue more, which this same pass dispatches.
    for (size_t i = 0; i < m_pending.size(); ++i) {
        // Copied because a listener can append to m_pending and reallocate it while this notice is
        // still in use.
        Pending p = m_pending[i];
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Kind::Start:
                e.onStart.Invoke(e);
                onStart.Invoke(e);
                break;
            case Kind::Event:
                // The flag is read at dispatch, so a listener earlier in the pass can cancel this
                // event. It is read once per notice: if the entry's own listener replaces the
                // entry, the state-wide listeners still hear this event.
                if (e.m_interrupted) break;
                e.onEvent.Invoke(e, p.event);
                onEvent.Invoke(e, p.event);
                break;
            case Kind::Complete:
                if (e.m_interrupted) break;
                e.onComplete.Invoke(e);
                onComplete.Invoke(e);
                break;
            case Kind::End:
                e.onEnd.Invoke(e);
                onEnd.Invoke(e);
                break;
        }
    }
    m_pending.clear();
    m_draining = false;
}

}  // namespace engine

/*
 * Plays a time-ordered list of tweens and callbacks as if it were one tween. Advance moves the
 * timeline's clock, Run starts or continues the entries that are due, and a finished pass either
 * ends the sequence or rewinds the entries for the next loop. Callbacks may kill the sequence
 * while it runs, so `killed` is checked again after each step that can call out.
 */
#include "engine/SequenceCore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

bool SequenceCore::Accepts(const TweenCore* tween) const {
    if (begun || killed) {
        Log::Warning("tween sequence: cannot add to a sequence that has started or ended");
        return false;
    }
    if (nested) {
        Log::Warning("tween sequence: cannot add to a sequence placed in another one");
        return false;
    }
    if (!tween) return true;
    if (tween == this || tween->manager != manager || tween->nested || tween->begun || tween->killed) {
        Log::Warning("tween sequence: only a fresh tween that is in no sequence can be added");
        return false;
    }
    return true;
}

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    if (at < 0) at = 0;
    // An endless child has no end to place on the timeline, so it is cut to one loop before its
    // total duration is read.
    if (tween && tween->loops < 0) {
        Log::Warning("tween sequence: an endless tween inside a sequence plays once");
        tween->loops = 1;
    }
    float end = at + (tween ? tween->TotalDuration() : 0);
    // upper_bound lands after equal times: adding at 1 to entries at 0, 1 and 2 goes between 1 and
    // 2.
    auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), at,
                                [](float t, const Entry& e) { return t < e.at; });
    m_entries.insert(pos, Entry{at, std::move(tween), std::move(callback)});
    m_lastStart = at;
    duration = std::max(duration, end);
}

bool SequenceCore::Run(float dt, const Deltas& deltas) {
    bool all = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.done) continue;
        if (m_time < e.at) {
            all = false;
            continue;
        }
        if (!e.tween) {
            // Marked before the call, so a callback that completes the sequence is not run again
            // by CompleteNow.
            e.done = true;
            if (e.callback) e.callback();
            if (killed) return false;
            continue;
        }
        TweenCore& t = *e.tween;
        // A tween that starts within this frame gets the part of the frame after its start.
        float childDt;
        if (t.clock == Clock::Inherit) {
            // For an entry at 1.0, a 0.3 frame that brings the timeline to 1.1 gives the child 0.1
            // on its first advance and the full frame afterwards.
            childDt = e.active ? dt : m_time - e.at;
        } else {
            float own = deltas.Pick(t.clock, dt);
            // A tween on its own clock gets the same share of its own delta: 0.1 past the start in
            // a 0.4 frame is a quarter, so an own delta of 0.2 becomes 0.05. The dt test also
            // keeps the division from a zero frame.
            childDt = (e.active || dt <= 0) ? own : own * ((m_time - e.at) / dt);
        }
        e.active = true;
        if (t.Advance(childDt, deltas)) e.done = true;
        else all = false;
        if (killed) return false;
    }
    return all;
}

bool SequenceCore::Advance(float dt, const Deltas& deltas) {
    if (done) return true;
    if (!PassDelay(dt)) return false;
    for (;;) {
        m_time += dt;
        bool all = Run(dt, deltas);
        if (killed) return false;
        // Both conditions matter: a trailing interval outlasts the entries, and a tween on its own
        // clock may outlast `duration`.
        if (!all || m_time < duration) break;
        if (LastLoop()) {
            Notify();
            if (!killed) Finish();
            return done;
        }
        // Restart: carry the frame's rest into the next loop (not the time spent waiting for
        // tweens on their own clock).
        float carry = std::min(m_time - duration, dt);
        ++loop;
        RewindEntries();
        m_time = 0;
        // A timeline of zero length gets one loop a frame; its carry would equal dt every time,
        // and an endless one could spin here.
        if (carry <= 0 || duration <= 0) {
            dt = 0;
            break;
        }
        // With a duration of 2, a 0.3 frame reaching 2.1 carries 0.1 into the next loop.
        dt = carry;
    }
    Notify();
    return done;
}

void SequenceCore::CompleteNow() {
    if (done) return;
    delayDone = true;
    // Set before the entries run, so Accepts refuses additions made by their callbacks.
    begun = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        // Callbacks that already fired in this loop are not repeated.
        if (e.done) continue;
        e.done = true;
        if (e.tween) e.tween->CompleteNow();
        else if (e.callback) e.callback();
        if (killed) return;
    }
    m_time = duration;
    Notify();
    if (!killed) Finish();
}

void SequenceCore::RewindEntries() {
    // Latest first, so the earliest tween's start value is the one left standing.
    for (size_t i = m_entries.size(); i-- > 0;) {
        Entry& e = m_entries[i];
        e.active = false;
        e.done = false;
        if (e.tween) e.tween->Rewind();
    }
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    m_time = 0;
    RewindEntries();
}

// Nested tweens go first, skipping those already killed, and the sequence itself last.
void SequenceCore::Die() {
    for (auto& e : m_entries)
        if (e.tween && !e.tween->killed) {
            e.tween->killed = true;
            e.tween->Die();
        }
    TweenCore::Die();
}

bool SequenceCore::Targets(const Node* node) const {
    if (TweenCore::Targets(node)) return true;
    for (auto& e : m_entries)
        if (e.tween && e.tween->Targets(node)) return true;
    return false;
}

// One dead target among the nested tweens is enough to make the whole sequence report it.
bool SequenceCore::TargetDead() const {
    if (TweenCore::TargetDead()) return true;
    for (auto& e : m_entries)
        if (e.tween && e.tween->TargetDead()) return true;
    return false;
}

void SequenceCore::CollectTargets(std::vector<const Node*>& out) const {
    TweenCore::CollectTargets(out);
    for (auto& e : m_entries)
        if (e.tween) e.tween->CollectTargets(out);
}

}  // namespace engine

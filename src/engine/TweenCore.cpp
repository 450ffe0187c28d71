/*
 * Moves one tween through its delay, its loops and its end. Advance spends the delay, reads the
 * start values once through Begin, carries time over loop ends, then calls Apply, Notify and, on
 * the last loop, Finish. Callbacks may kill the tween midway, so killed is checked again between
 * Notify and Finish.
 */
#include "engine/TweenCore.h"

#include "engine/Node.h"
#include "engine/TweenManager.h"

namespace engine {

float TweenCore::Deltas::Pick(Clock c, float inherited) const {
    switch (c) {
        case Clock::Scaled: return scaled;
        case Clock::Unscaled: return unscaled;
        case Clock::Real: return real;
        case Clock::Inherit: break;
    }
    return inherited;
}

void TweenCore::SetTarget(const Ref<Node>& node) {
    const Node* old = targetRaw;
    target = node;
    targetRaw = node.get();
    // Both fields are set first because Retarget files the tween under the new targetRaw. Before
    // the start manager is null, and Start does the filing.
    if (manager && old != targetRaw) manager->Retarget(*this, old);
}

void TweenCore::RequestKill(bool complete) {
    if (manager && !killed) manager->Kill(handle, complete);
}

float TweenCore::TotalDuration() const { return delay + duration * static_cast<float>(loops > 1 ? loops : 1); }

bool TweenCore::PassDelay(float& dt) {
    if (delayDone) return true;
    delayElapsed += dt;
    if (delayElapsed < delay) return false;
    // Time past the delay goes to the first loop: delay 0.5, 0.4 elapsed and a dt of 0.2 leave
    // 0.1.
    dt = delayElapsed - delay;
    delayDone = true;
    if (!begun) {
        begun = true;
        Begin();
    }
    return true;
}

void TweenCore::NextLoop() {
    ++loop;
    if (loopType == LoopType::Incremental) Increment();
}

void TweenCore::Finish() {
    Arrive();
    // Set before onComplete, so a Complete called from the callback does not run it twice.
    done = true;
    if (!killed && onComplete) onComplete();
}

bool TweenCore::Advance(float dt, const Deltas&) {
    if (done) return true;
    if (!PassDelay(dt)) return false;
    if (duration <= 0) {
        // Each loop takes no time: all of them now, or one a frame when endless.
        if (loops < 0) {
            Apply(1, 1);
            Notify();
            NextLoop();
            return false;
        }
        while (!LastLoop()) NextLoop();
        Apply(1, 1);
        Notify();
        if (!killed) Finish();
        return done;
    }
    elapsed += dt;
    // Duration 1, elapsed 0.9 and dt 0.3 give the next loop 0.2; a long frame can cross several
    // loops.
    while (elapsed >= duration && !LastLoop()) {
        elapsed -= duration;
        NextLoop();
    }
    if (elapsed >= duration) {
        Apply(1, 1);
        Notify();
        if (!killed) Finish();
        return done;
    }
    float raw = elapsed / duration;
    Apply(raw, EaseValue(ease, raw));
    Notify();
    // Not simply false: onUpdate may have completed the tween.
    return done;
}

void TweenCore::CompleteNow() {
    if (done) return;
    delayDone = true;
    if (!begun) {
        begun = true;
        Begin();
    }
    // An endless tween has no last loop, so walking to it would not end.
    if (loops >= 0 && loopType == LoopType::Incremental)
        while (!LastLoop()) NextLoop();
    Apply(1, 1);
    Notify();
    if (!killed) Finish();
}

void TweenCore::Rewind() {
    loop = 0;
    elapsed = 0;
    delayElapsed = 0;
    delayDone = false;
    done = false;
    if (begun) {
        ResetValues();
        Apply(0, EaseValue(ease, 0));
    }
}

void TweenCore::Die() {
    if (onKill) onKill();
}

bool TweenCore::Targets(const Node* node) const { return targetRaw != nullptr && targetRaw == node; }

bool TweenCore::TargetDead() const { return targetRaw != nullptr && !target.alive(); }

void TweenCore::CollectTargets(std::vector<const Node*>& out) const {
    if (targetRaw) out.push_back(targetRaw);
}

}  // namespace engine

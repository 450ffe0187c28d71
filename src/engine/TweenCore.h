#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/LoopType.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class TweenManager;

/// The running state of one tween, sequence or delayed call. The manager owns it (or the sequence
/// it was placed in); game code holds a `Tween` or `Sequence` handle. Fields are public for the
/// manager, the sequences and the handles; nothing else should touch them.
class TweenCore {
public:
    /// The clock that drives it. `Inherit`: scaled time at the top level, the sequence's time
    /// inside one; any other choice inside a sequence keeps its own clock.
    enum class Clock { Inherit, Scaled, Unscaled, Real };
    /// This frame's delta on every clock.
    struct Deltas {
        float scaled = 0, unscaled = 0, real = 0;
        float Pick(Clock clock, float inherited) const;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings ---
    TweenManager* manager = nullptr;
    TweenCore* parent = nullptr;  // the sequence it was placed in
    int handle = 0;
    std::string stringId;
    bool hasStringId = false;
    int intId = 0;
    bool hasIntId = false;
    Ref<Node> target;
    const Node* targetRaw = nullptr;  // identity only, never dereferenced
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Inherit;
    std::function<void()> onUpdate, onComplete, onKill;

    // --- state ---
    bool killed = false;     // gone: no more updates; OnKill has run or is running
    bool nested = false;     // placed in a sequence, which drives it
    bool begun = false;      // start values read (once, when the first delay ends)
    bool delayDone = false;
    bool done = false;       // completed; OnComplete has run or is running
    float delayElapsed = 0;
    float elapsed = 0;       // within the current loop
    int loop = 0;

    void SetTarget(const Ref<Node>& node);
    /// Kills it through its manager (a tween inside a sequence goes with its sequence).
    void RequestKill(bool complete);

    /// Advances by `dt` seconds of its own clock; true once complete. `deltas` serves tweens
    /// inside a sequence that keep their own clock. Callbacks may throw; the manager catches.
    virtual bool Advance(float dt, const Deltas& deltas);
    /// Jumps to the end of the last loop (of the current one when endless) and completes.
    virtual void CompleteNow();
    /// Back to the start of its first loop, start values kept (a sequence restarting).
    virtual void Rewind();
    /// Runs OnKill (a sequence: its tweens' first).
    virtual void Die();
    /// True when it, or a tween inside it, has `node` as its target.
    virtual bool Targets(const Node* node) const;
    /// True when a target it was given is gone.
    virtual bool TargetDead() const;
    /// Its target and those of the tweens inside it, once per occurrence.
    virtual void CollectTargets(std::vector<const Node*>& out) const;
    /// Delay plus all loops (an endless tween counts one loop).
    float TotalDuration() const;

protected:
    bool LastLoop() const { return loops >= 0 && loop >= loops - 1; }
    void NextLoop();
    /// Consumes the delay from `dt`; false while it lasts. Reads the start values when it ends.
    bool PassDelay(float& dt);
    /// Arrives, marks done and runs OnComplete.
    void Finish();
    void Notify() const {
        if (onUpdate) onUpdate();
    }

    /// Reads the start values.
    virtual void Begin() {}
    /// Sets the value at progress `raw` (0..1 within the loop) eased to `eased`.
    virtual void Apply(float /*raw*/, float /*eased*/) {}
    /// Moves start and end on by one loop's change (incremental loops).
    virtual void Increment() {}
    /// Restores the start and end read at `Begin`.
    virtual void ResetValues() {}
    /// The last loop has ended (a delayed call fires here).
    virtual void Arrive() {}
};

}  // namespace engine

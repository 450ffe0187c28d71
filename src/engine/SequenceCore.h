#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

/// A timeline of tweens and callbacks, each placed at a time from the sequence's start.
/// Its own `duration` is the end of the timeline; its ease is not used.
class SequenceCore : public TweenCore {
public:
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenCore> tween;   // or, without one, a callback
        std::function<void()> callback;
        bool active = false;
        bool done = false;
    };

    /// Places a tween (already taken from the manager) or a callback at `at`. Entries stay in
    /// time order, insertion order among equal times.
    void Add(float at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    /// Where the last thing added starts (`Join` places there).
    float lastStart() const { return m_lastStart; }
    /// Whether `tween` may be placed here (logs why not).
    bool Accepts(const TweenCore* tween) const;

    bool Advance(float dt, const Deltas& deltas) override;
    void CompleteNow() override;
    void Rewind() override;
    void Die() override;
    bool Targets(const Node* node) const override;
    bool TargetDead() const override;
    void CollectTargets(std::vector<const Node*>& out) const override;

private:
    /// Runs the entries whose time has come; true when every entry is done.
    bool Run(float dt, const Deltas& deltas);
    void RewindEntries();

    std::vector<Entry> m_entries;
    float m_time = 0;
    float m_lastStart = 0;
};

}  // namespace engine

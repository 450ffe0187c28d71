#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Ease.h"
#include "engine/LoopType.h"
#include "engine/Ref.h"
#include "engine/TweenCore.h"

namespace engine {

class Node;

/// The settings shared by `Tween` and `Sequence`, in fluent form. A handle never keeps its tween
/// alive: once the tween is gone every setter does nothing and `IsActive` answers false.
template <class Self>
class TweenBuilder {
public:
    /// Unique within the world; 0 for an empty handle.
    int handle() const { return m_handle; }
    /// True until the tween completes or is killed.
    bool IsActive() const {
        auto c = m_core.lock();
        return c && !c->killed && !c->done;
    }
    /// The state behind the handle (the manager and sequences use it).
    std::shared_ptr<TweenCore> core() const { return m_core.lock(); }

    Self& SetEase(Ease ease) { return Set([&](TweenCore& c) { c.ease = ease; }); }
    Self& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
    /// `count` loops (-1: endless), each restarting from the start value or carrying on.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) {
            c.loops = count == 0 ? 1 : count;
            c.loopType = type;
        });
    }
    /// Runs on unscaled time (on at time scale 0). Inside a sequence either choice keeps the
    /// tween on its own clock instead of the sequence's.
    Self& SetUnscaled(bool unscaled = true) {
        return Set([&](TweenCore& c) { c.clock = unscaled ? TweenCore::Clock::Unscaled : TweenCore::Clock::Scaled; });
    }
    Self& SetId(std::string id) {
        return Set([&](TweenCore& c) {
            c.stringId = std::move(id);
            c.hasStringId = true;
        });
    }
    Self& SetId(int id) {
        return Set([&](TweenCore& c) {
            c.intId = id;
            c.hasIntId = true;
        });
    }
    /// The node it belongs to: it dies with it (destroyed or recycled), unfinished.
    Self& SetTarget(const Ref<Node>& node) { return Set([&](TweenCore& c) { c.SetTarget(node); }); }
    /// After every frame's change of value.
    Self& OnUpdate(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); }); }
    /// After the last loop, or when completed early.
    Self& OnComplete(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onComplete = std::move(fn); }); }
    /// Whenever it goes: completed, killed, or with its target.
    Self& OnKill(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onKill = std::move(fn); }); }

    /// Stops it where it is, or with `complete` jumps to its end first (running OnComplete).
    void Kill(bool complete = false) {
        if (auto c = m_core.lock()) c->RequestKill(complete);
    }
    void Complete() { Kill(true); }

protected:
    TweenBuilder() = default;
    explicit TweenBuilder(const std::shared_ptr<TweenCore>& core) : m_core(core), m_handle(core ? core->handle : 0) {}

private:
    template <class F>
    Self& Set(F&& f) {
        if (auto c = m_core.lock()) f(*c);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<TweenCore> m_core;
    int m_handle = 0;
};

}  // namespace engine

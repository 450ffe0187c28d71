#pragma once
#include <functional>
#include <memory>

#include "engine/Tween.h"
#include "engine/TweenBuilder.h"

namespace engine {

class SequenceCore;

/// A handle to a timeline of tweens and callbacks, made by `TweenManager::CreateSequence`.
/// Build it in the frame it is made: it starts on the next tween update and refuses additions
/// from then on. A tween placed in it is driven by it: its handle and id no longer reach it
/// (kill or complete the sequence instead); its own delay and loops count inside the timeline.
class Sequence : public TweenBuilder<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<TweenCore>& core) : TweenBuilder(core) {}

    /// After everything placed so far.
    Sequence& Append(const Tween& tween) { return Place(Where::End, 0, tween.core()); }
    Sequence& Append(const Sequence& inner) { return Place(Where::End, 0, inner.core()); }
    /// At the start of the last thing added.
    Sequence& Join(const Tween& tween) { return Place(Where::WithLast, 0, tween.core()); }
    Sequence& Join(const Sequence& inner) { return Place(Where::WithLast, 0, inner.core()); }
    /// At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween) { return Place(Where::At, seconds, tween.core()); }
    Sequence& Insert(float seconds, const Sequence& inner) { return Place(Where::At, seconds, inner.core()); }
    /// A pause of `seconds` after everything placed so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);
    /// Seconds from start to the end of the timeline (delay and loops of the sequence aside).
    float duration() const;

private:
    enum class Where { End, WithLast, At };
    Sequence& Place(Where where, float seconds, const std::shared_ptr<TweenCore>& tween);
    SequenceCore* Timeline() const;
};

}  // namespace engine

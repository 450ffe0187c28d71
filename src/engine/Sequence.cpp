/*
 * Builds a timeline through a handle. Each call finds the SequenceCore behind the handle, asks it
 * whether additions are still accepted, then adds an entry or lengthens it; without a timeline the
 * builder calls change nothing and still return the handle for chaining.
 */
#include "engine/Sequence.h"

#include "engine/Log.h"
#include "engine/SequenceCore.h"
#include "engine/TweenManager.h"

namespace engine {

SequenceCore* Sequence::Timeline() const {
    auto c = core();
    return dynamic_cast<SequenceCore*>(c.get());
}

Sequence& Sequence::Place(Where where, float seconds, const std::shared_ptr<TweenCore>& tween) {
    SequenceCore* s = Timeline();
    if (!s) return *this;
    if (!tween) {
        Log::Warning("tween sequence: the tween to add is gone");
        return *this;
    }
    if (!s->Accepts(tween.get())) return *this;
    // Read before Add, which changes both values: with a duration of 2 and a last start of 1.5,
    // End gives 2 and WithLast 1.5.
    float at = where == Where::End ? s->duration : where == Where::WithLast ? s->lastStart() : seconds;
    s->manager->Nest(*s, tween);
    s->Add(at, tween, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCore* s = Timeline();
    // Adds no entry, so a following Join still lines up with the last tween or callback.
    if (s && s->Accepts(nullptr)) s->duration += seconds > 0 ? seconds : 0;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    SequenceCore* s = Timeline();
    if (s && s->Accepts(nullptr)) s->Add(s->duration, nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    SequenceCore* s = Timeline();
    if (s && s->Accepts(nullptr)) s->Add(seconds, nullptr, std::move(fn));
    return *this;
}

float Sequence::duration() const {
    SequenceCore* s = Timeline();
    return s ? s->duration : 0;
}

}  // namespace engine

/*
 * Starts, indexes, advances and kills the tweens of a world. A start builds a core and hands it to
 * Start, which puts it in the walked list, the handle map and the target index. Update then
 * advances the list once a frame, and KillCore takes a core out of the maps at once but only marks
 * it in the list. Compact drops the marked ones later, when no Busy guard is alive, so callbacks
 * may start and kill tweens during a walk. Target index entries name the tween that drives the
 * node's change, so killing by node takes a whole sequence.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SequenceCore.h"
#include "engine/World.h"

namespace engine {
namespace {

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Hops of `height` above the eased straight path, each a parabola over an equal share of the time.
class JumpTween : public ValueTween<Vector3> {
public:
    JumpTween(Getter getter, Setter setter, Vector3 end, float height, int count, float seconds)
        : ValueTween(std::move(getter), std::move(setter), end, seconds), m_height(height),
          m_count(count > 0 ? count : 1) {}

protected:
    void Apply(float raw, float eased) override {
        Vector3 p = tweenmath::Lerp(m_start, m_end, eased);
        if (raw < 1) {
            // Hops follow raw, not the eased value, so they last equally long under any ease. With
            // 2 hops, raw 0.25 gives hop 0.5 and f 0.5, and 4 * 0.5 * 0.5 = 1: the top of the
            // first hop, m_height above the path.
            float hop = raw * static_cast<float>(m_count);
            float f = hop - std::floor(hop);
            p.y += m_height * 4 * f * (1 - f);
        }
        m_setter(p);
    }

private:
    float m_height;
    int m_count;
};

struct ShakeSettings {
    Vector3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

// A path through random offsets drawn when the shake starts; it runs in plain time (no ease)
// and ends on the start value.
class ShakeTween : public ValueTween<Vector3> {
public:
    ShakeTween(Getter getter, Setter setter, float seconds, ShakeSettings settings, std::function<float()> random)
        : ValueTween(std::move(getter), std::move(setter), Vector3{}, seconds), m_settings(settings),
          m_random(std::move(random)) {}

protected:
    // Runs once, when the first delay ends, so further loops and a rewind replay the same offsets.
    void Begin() override {
        m_start = m_getter();
        m_start0 = m_start;
        // vibrato is points per second: 10 over 0.5 seconds gives 5 points. There are at least 2,
        // so that one offset stands before the closing zero and n - 1 below is not 0.
        const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(m_settings.vibrato) * duration)));
        const float spread = std::clamp(m_settings.randomness, 0.0f, 180.0f);
        constexpr float DEG = 3.14159265f / 180.0f;
        float angle = m_random() * 360.0f;
        m_points.assign(static_cast<size_t>(n), Vector3{});
        // The last point is left at zero offset, which is what brings the shake back to the start
        // value.
        for (int i = 0; i + 1 < n; ++i) {
            float fade = m_settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
            // Each offset points roughly opposite the one before, off by at most spread degrees; a
            // spread of 0 gives a straight back and forth.
            if (i > 0) angle += 180.0f + (m_random() * 2 - 1) * spread;
            const Vector3& s = m_settings.strength;
            m_points[static_cast<size_t>(i)] = Vector3{std::cos(angle * DEG) * s.x, std::sin(angle * DEG) * s.y,
                                                       (m_random() * 2 - 1) * s.z} * fade;
        }
    }
    void Apply(float raw, float) override {
        const size_t n = m_points.size();
        float pos = raw * static_cast<float>(n);
        // At raw 1 pos equals n, so the index is held at the last point and f becomes 1. With 5
        // points, raw 0.5 gives pos 2.5: halfway from point 1 to point 2.
        size_t i = std::min(static_cast<size_t>(pos), n - 1);
        float f = std::min(pos - static_cast<float>(i), 1.0f);
        Vector3 from = i == 0 ? Vector3{} : m_points[i - 1];
        m_setter(m_start + tweenmath::Lerp(from, m_points[i], f));
    }
    void Increment() override {}  // nothing to carry on: every loop shakes around the start
    void ResetValues() override { m_start = m_start0; }

private:
    ShakeSettings m_settings;
    std::function<float()> m_random;
    std::vector<Vector3> m_points;
};

class DelayTween : public TweenCore {
public:
    DelayTween(float seconds, std::function<void()> fn) : m_fn(std::move(fn)) {
        duration = seconds;
        ease = Ease::Linear;
    }

protected:
    // Called from Finish, so the function runs once after the last loop, ahead of onComplete;
    // killing the call without completing it skips the function.
    void Arrive() override {
        if (m_fn) m_fn();
    }

private:
    std::function<void()> m_fn;
};

std::string Describe(const TweenCore& t) {
    std::string s = "tween " + std::to_string(t.handle);
    if (t.hasStringId) s += " (" + t.stringId + ")";
    return s;
}

// Runs game code of a tween (callbacks, getters, setters); a throw is logged, and answers false.
template <class F>
bool Guarded(const TweenCore& core, const char* when, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(Describe(core) + " threw" + when + ": " + e.what());
    } catch (...) {
        Log::Exception(Describe(core) + " threw" + when);
    }
    return false;
}

}  // namespace

// The real clock is read here so that the first Update counts only the time since the manager was
// made.
TweenManager::TweenManager(World& world) : m_world(world), m_lastReal(world.clock().RealSeconds()) {}

TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------- starts

Tween TweenManager::Start(std::shared_ptr<TweenCore> core) {
    if (!(core->duration > 0)) core->duration = 0;  // negative or NaN
    // From here on SetTarget reports to Retarget; a target set earlier is filed by the Index call
    // below.
    core->manager = this;
    core->handle = m_nextHandle;
    // Wraps to 1, as 0 is the handle of an empty Tween.
    m_nextHandle = m_nextHandle == INT32_MAX ? 1 : m_nextHandle + 1;
    m_active.push_back(core);
    m_byHandle[core->handle] = core;
    Index(*core, core.get());
    return Tween(core);
}

Tween TweenManager::Refused(const char* what) {
    Log::Warning(std::string("tweens: ") + what + "; nothing started");
    return Tween();
}

Tween TweenManager::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) return Refused("Float without a receiver");
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

// Builds a tween over a getter and setter of Transform. The lambdas hold a Ref, not the pointer,
// and look the node up at each call, so once it is gone the read gives a default value and the
// write does nothing.
template <class T>
Tween TweenManager::NodeValue(Node* node, T (Transform::*get)() const, void (Transform::*set)(T), T end,
                              float duration, const char* what) {
    if (!node) return Refused(what);
    Ref<Node> ref(node);
    auto core = std::make_shared<ValueTween<T>>(
        [ref, get] {
            Node* n = ref.get();
            return n ? (n->transform().*get)() : T{};
        },
        [ref, set](T v) {
            if (Node* n = ref.get()) (n->transform().*set)(v);
        },
        end, duration);
    // Set before Start, which files the tween under its target for KillTarget.
    core->SetTarget(ref);
    return Start(std::move(core));
}

Tween TweenManager::NodeAxis(Node* node, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis,
                             float end, float duration, const char* what) {
    if (!node) return Refused(what);
    Ref<Node> ref(node);
    auto core = std::make_shared<ValueTween<float>>(
        [ref, get, axis] {
            Node* n = ref.get();
            if (!n) return 0.0f;
            Vector3 v = (n->transform().*get)();
            return Axis(v, axis);
        },
        [ref, get, set, axis](float value) {
            Node* n = ref.get();
            if (!n) return;
            // Reads the whole vector again at each write and replaces one component, so MoveX and
            // MoveY can run on a node at the same time without undoing each other.
            Vector3 v = (n->transform().*get)();
            Axis(v, axis) = value;
            (n->transform().*set)(v);
        },
        end, duration);
    core->SetTarget(ref);
    return Start(std::move(core));
}

Tween TweenManager::Move(Node* node, Vector3 end, float duration) {
    return NodeValue(node, &Transform::position, &Transform::SetPosition, end, duration, "Move on no node");
}
Tween TweenManager::MoveX(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::position, &Transform::SetPosition, 0, end, duration, "MoveX on no node");
}
Tween TweenManager::MoveY(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::position, &Transform::SetPosition, 1, end, duration, "MoveY on no node");
}
Tween TweenManager::LocalMove(Node* node, Vector3 end, float duration) {
    return NodeValue(node, &Transform::localPosition, &Transform::SetLocalPosition, end, duration,
                     "LocalMove on no node");
}
Tween TweenManager::LocalMoveX(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::localPosition, &Transform::SetLocalPosition, 0, end, duration,
                    "LocalMoveX on no node");
}
Tween TweenManager::LocalMoveY(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::localPosition, &Transform::SetLocalPosition, 1, end, duration,
                    "LocalMoveY on no node");
}
Tween TweenManager::Scale(Node* node, Vector3 end, float duration) {
    return NodeValue(node, &Transform::localScale, &Transform::SetLocalScale, end, duration, "Scale on no node");
}
Tween TweenManager::Scale(Node* node, float end, float duration) { return Scale(node, Vector3{end, end, end}, duration); }
Tween TweenManager::ScaleX(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::localScale, &Transform::SetLocalScale, 0, end, duration, "ScaleX on no node");
}
Tween TweenManager::ScaleY(Node* node, float end, float duration) {
    return NodeAxis(node, &Transform::localScale, &Transform::SetLocalScale, 1, end, duration, "ScaleY on no node");
}

Tween TweenManager::NodeRotate(Node* node, bool local, Vector3 end, float duration, RotateMode mode) {
    Tween t = local ? NodeValue(node, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, end, duration,
                                "LocalRotate on no node")
                    : NodeValue(node, &Transform::eulerAngles, &Transform::SetEulerAngles, end, duration,
                                "Rotate on no node");
    // A refused start has no core, so the cast answers null and the adjustment is skipped. From
    // 350 to 10 the difference is -340, whose remainder is 20, so the end becomes 370 and the node
    // turns 20 degrees on instead of 340 back.
    if (mode == RotateMode::Fast)
        if (auto* core = dynamic_cast<ValueTween<Vector3>*>(t.core().get()))
            core->SetAdjust([](const Vector3& start, Vector3& e) {
                // Read angles lie in [0, 360): take each axis the shorter way round.
                e.x = start.x + std::remainder(e.x - start.x, 360.0f);
                e.y = start.y + std::remainder(e.y - start.y, 360.0f);
                e.z = start.z + std::remainder(e.z - start.z, 360.0f);
            });
    return t;
}

Tween TweenManager::Rotate(Node* node, Vector3 endEuler, float duration, RotateMode mode) {
    return NodeRotate(node, false, endEuler, duration, mode);
}
Tween TweenManager::LocalRotate(Node* node, Vector3 endEuler, float duration, RotateMode mode) {
    return NodeRotate(node, true, endEuler, duration, mode);
}
Tween TweenManager::RotateQuaternion(Node* node, Quaternion end, float duration) {
    return NodeValue(node, &Transform::rotation, &Transform::SetRotation, end, duration, "RotateQuaternion on no node");
}

Tween TweenManager::NodeJump(Node* node, bool local, Vector3 end, float height, int count, float duration) {
    if (!node) return Refused("Jump on no node");
    Ref<Node> ref(node);
    auto core = std::make_shared<JumpTween>(
        [ref, local] {
            Node* n = ref.get();
            if (!n) return Vector3{};
            return local ? n->transform().localPosition() : n->transform().position();
        },
        [ref, local](Vector3 v) {
            Node* n = ref.get();
            if (!n) return;
            if (local) n->transform().SetLocalPosition(v);
            else n->transform().SetPosition(v);
        },
        end, height, count, duration);
    core->SetTarget(ref);
    return Start(std::move(core));
}

Tween TweenManager::Jump(Node* node, Vector3 end, float height, int count, float duration) {
    return NodeJump(node, false, end, height, count, duration);
}
Tween TweenManager::LocalJump(Node* node, Vector3 end, float height, int count, float duration) {
    return NodeJump(node, true, end, height, count, duration);
}

Tween TweenManager::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                          Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!getter || !setter) return Refused("Shake without a getter or a setter");
    return Start(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                              ShakeSettings{strength, vibrato, randomness, fadeOut},
                                              [this] { return NextRandom(); }));
}

Tween TweenManager::NodeShake(Node* node, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                              float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                              const char* what) {
    if (!node) return Refused(what);
    Ref<Node> ref(node);
    // Shake starts the tween without a target; SetTarget then files it through Retarget, so it
    // still dies with its node.
    return Shake(
               [ref, get] {
                   Node* n = ref.get();
                   return n ? (n->transform().*get)() : Vector3{};
               },
               [ref, set](Vector3 v) {
                   if (Node* n = ref.get()) (n->transform().*set)(v);
               },
               duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(ref);
}

Tween TweenManager::ShakePosition(Node* node, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return NodeShake(node, &Transform::localPosition, &Transform::SetLocalPosition, duration, strength, vibrato,
                     randomness, fadeOut, "ShakePosition on no node");
}
Tween TweenManager::ShakeRotation(Node* node, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return NodeShake(node, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, duration, strength, vibrato,
                     randomness, fadeOut, "ShakeRotation on no node");
}
Tween TweenManager::ShakeScale(Node* node, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return NodeShake(node, &Transform::localScale, &Transform::SetLocalScale, duration, strength, vibrato, randomness,
                     fadeOut, "ShakeScale on no node");
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    Start(core);
    return Sequence(core);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool realtime) {
    if (!fn) return Refused("DelayedCall without a function");
    auto core = std::make_shared<DelayTween>(seconds, std::move(fn));
    // Without realtime the clock stays Inherit, which Walk answers with scaled time: the call
    // waits while the time scale is 0.
    if (realtime) core->clock = TweenCore::Clock::Real;
    return Start(std::move(core));
}

// ---------------------------------------------------------------- control

// While a walk over the list (or a kill that runs callbacks) is under way, nothing leaves the
// list: a callback that kills another tween must not free the one being walked.
struct TweenManager::Busy {
    // A counter, not a flag: a kill from a callback nests inside the walk that ran it, and the
    // list must stay put until the outermost guard ends.
    explicit Busy(TweenManager& m) : manager(m) { ++manager.m_busy; }
    ~Busy() { --manager.m_busy; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    TweenManager& manager;
};

// Files root once for each target found in core, so a node held twice by a sequence has two
// entries. m_scratch is reused to save an allocation per call.
void TweenManager::Index(const TweenCore& core, TweenCore* root) {
    m_scratch.clear();
    core.CollectTargets(m_scratch);
    for (const Node* t : m_scratch) m_byTarget.emplace(t, root);
}

void TweenManager::Unindex(const Node* target, TweenCore* root) {
    auto [first, last] = m_byTarget.equal_range(target);
    for (auto it = first; it != last; ++it)
        if (it->second == root) {
            // Takes out one entry only: the others stand for further uses of the node in the same
            // sequence.
            m_byTarget.erase(it);
            return;
        }
}

void TweenManager::Unindex(const TweenCore& core, TweenCore* root) {
    m_scratch.clear();
    core.CollectTargets(m_scratch);
    for (const Node* t : m_scratch) Unindex(t, root);
}

void TweenManager::Retarget(TweenCore& core, const Node* old) {
    TweenCore* root = &core;
    while (root->parent) root = root->parent;
    // A killed tween is already out of the index; filing it again would leave a pointer that
    // nothing removes, and the core may be freed.
    if (core.killed || root->killed || root->manager != this) return;
    if (old) Unindex(old, root);
    if (core.targetRaw) m_byTarget.emplace(core.targetRaw, root);
}

void TweenManager::Nest(TweenCore& sequence, const std::shared_ptr<TweenCore>& core) {
    if (core->nested) return;
    // Leaves the index under its own name before it enters under the sequence, so that KillTarget
    // on its node finds the sequence that drives it.
    Unindex(*core, core.get());
    Index(*core, &sequence);
    core->nested = true;
    core->parent = &sequence;
    // Kill by handle no longer finds it: a nested tween goes with its sequence. The list entry
    // counts as gone and leaves with the next Compact pass.
    m_byHandle.erase(core->handle);
    ++m_gone;
}

// Callers must hold a Busy, which keeps core alive in the list through the callbacks, and leave
// its removal to a later Compact.
void TweenManager::KillCore(TweenCore& core, bool complete) {
    if (core.killed) return;
    // A dead target is never touched again: it may already be freed.
    if (complete && !core.done && !core.TargetDead()) {
        Guarded(core, " while completing", [&] { core.CompleteNow(); });
        // A callback run while completing may have killed it already; going on would run OnKill
        // twice.
        if (core.killed) return;
    }
    // Unfiled and marked before Die, so a kill or a new target from OnKill finds nothing left to
    // do.
    Unindex(core, &core);
    core.killed = true;
    m_byHandle.erase(core.handle);
    ++m_gone;
    Guarded(core, " in OnKill", [&] { core.Die(); });
}

int TweenManager::Kill(int handle, bool complete) {
    auto it = m_byHandle.find(handle);
    if (it == m_byHandle.end()) return 0;
    std::shared_ptr<TweenCore> core = it->second;  // the map entry goes during the kill
    {
        // The inner scope ends the guard before Compact, which does nothing while one is alive.
        Busy busy(*this);
        KillCore(*core, complete);
    }
    Compact();
    return 1;
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int n = 0;
    {
        Busy busy(*this);
        // By index up to the current end: callbacks may start tweens (those are left alone).
        const size_t count = m_active.size();
        for (size_t i = 0; i < count; ++i) {
            TweenCore& core = *m_active[i];
            if (core.killed || core.nested || !match(core)) continue;
            KillCore(core, complete);
            ++n;
        }
    }
    Compact();
    return n;
}

bool TweenManager::AnyWhere(const std::function<bool(const TweenCore&)>& match) const {
    return std::any_of(m_active.begin(), m_active.end(), [&](const std::shared_ptr<TweenCore>& c) {
        // Done tweens do not count, so asking from within OnComplete answers false for the tween
        // that is finishing.
        return !c->killed && !c->nested && !c->done && match(*c);
    });
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const TweenCore& c) { return c.hasStringId && c.stringId == id; }, complete);
}

int TweenManager::KillId(int id, bool complete) {
    // intId is 0 until set, so hasIntId keeps KillId(0) from matching tweens that were given no
    // id.
    return KillWhere([id](const TweenCore& c) { return c.hasIntId && c.intId == id; }, complete);
}

int TweenManager::KillTarget(const Node* node) {
    if (!node) return 0;
    auto [first, last] = m_byTarget.equal_range(node);
    if (first == last) return 0;
    // Copied out first: each KillCore erases entries from m_byTarget and its callbacks may add
    // some, which would upset a walk over the range.
    std::vector<TweenCore*> roots;
    for (auto it = first; it != last; ++it) roots.push_back(it->second);
    int n = 0;
    {
        Busy busy(*this);
        for (TweenCore* core : roots)
            if (!core->killed) {  // a sequence may hold the node more than once
                KillCore(*core, false);
                ++n;
            }
    }
    Compact();
    return n;
}

bool TweenManager::IsTweening(int handle) const {
    auto it = m_byHandle.find(handle);
    return it != m_byHandle.end() && !it->second->killed && !it->second->done;
}

bool TweenManager::IsTweening(const std::string& id) const {
    return AnyWhere([&id](const TweenCore& c) { return c.hasStringId && c.stringId == id; });
}

bool TweenManager::IsTweeningId(int id) const {
    return AnyWhere([id](const TweenCore& c) { return c.hasIntId && c.intId == id; });
}

void TweenManager::KillAll() {
    // Tweens started by an OnKill during this call survive, as KillWhere stops at the list's
    // length on entry.
    KillWhere([](const TweenCore&) { return true; }, false);
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_active.begin(), m_active.end(), [](const auto& c) {
        return !c->killed && !c->nested;
    }));
}

// m_gone counts the killed and nested entries still listed. Of 100 entries, 49 gone leave the list
// alone (98 < 100) and the 50th brings the pass; with always a single one does.
void TweenManager::Compact(bool always) {
    if (m_busy > 0 || m_gone == 0) return;
    // Between frames only once the dead outnumber the living: one kill must not cost a pass.
    if (!always && m_gone * 2 < m_active.size()) return;
    std::erase_if(m_active, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->nested; });
    m_gone = 0;
}

// ---------------------------------------------------------------- the frame

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // An Update called from a tween's callback returns at once; otherwise tweens would advance
    // twice in a frame.
    if (m_updating) return;
    const double now = m_world.clock().RealSeconds();
    // Measured from the world's clock, not from the deltas given, and held at 0 should the clock
    // step back.
    const float real = static_cast<float>(std::max(0.0, now - m_lastReal));
    m_lastReal = now;
    m_updating = true;
    Walk(TweenCore::Deltas{scaledDelta, unscaledDelta, real});
    m_updating = false;
    Compact(true);
}

void TweenManager::Walk(const TweenCore::Deltas& deltas) {
    Busy busy(*this);
    // Tweens started during the walk sit past `count` and wait for the next frame. Nothing leaves
    // the list during it, so each tween outlives its turn even if the list grows and moves.
    const size_t count = m_active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *m_active[i];
        if (core.killed || core.nested) continue;
        // Checked before each advance, so getters and setters do not run for a node that is gone;
        // OnKill still does.
        if (core.TargetDead()) {
            KillCore(core, false);
            continue;
        }
        // At the top level Inherit means scaled time. All the deltas go along for tweens in a
        // sequence that keep their own clock.
        const bool ran = Guarded(core, "", [&] { core.Advance(deltas.Pick(core.clock, deltas.scaled), deltas); });
        // A tween that threw is dropped rather than retried every frame; a finished one gets its
        // OnKill here, after OnComplete.
        if (!ran || core.done) KillCore(core, false);
    }
}

// An empty function brings back the built-in generator.
void TweenManager::SetRandomSource(std::function<float()> uniform01) { m_random = std::move(uniform01); }

float TweenManager::NextRandom() {
    if (m_random) return m_random();
    // xorshift32: fixed and tiny, enough for shakes when no source is set.
    m_randomState ^= m_randomState << 13;
    // The state must start other than 0, which these shifts would leave at 0.
    m_randomState ^= m_randomState >> 17;
    m_randomState ^= m_randomState << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and 1 is not reached.
    return static_cast<float>(m_randomState >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine

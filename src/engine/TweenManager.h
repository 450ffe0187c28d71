#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/RotateMode.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ValueTween.h"
#include "engine/Vector3.h"

namespace engine {

class World;
class Node;
class Transform;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class TextMesh;

/// Runs tweens, sequences and delayed calls, once a frame after the routines. Every start answers
/// a `Tween` handle with a unique `handle()`; settings chain on it. A tween added during the
/// update walk (from a callback) first moves on the next frame; one killed during it is skipped.
/// A callback that throws is logged and its tween killed.
class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- any value, through a getter and a setter ---
    /// Tweens from the getter's value (read when the tween starts, after its delay) to `end`.
    /// Give it a target with `SetTarget` when the getter or setter touches a node.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T end, float duration) {
        if (!getter || !setter) return Refused("To without a getter or a setter");
        return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    /// A float from `from` to `to`, handed to `onValue` each frame.
    Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // --- a node's transform; the tween targets the node ---
    // The UI and drawn things (anchored position, size, colour and alpha of images, texts and
    // sprites, canvas-group alpha, fill amount, orthographic size) plug in next to these as
    // one-liners over To<T>: their getter and setter, and SetTarget(their node).
    Tween Move(Node* node, Vector3 end, float duration);
    Tween MoveX(Node* node, float end, float duration);
    Tween MoveY(Node* node, float end, float duration);
    Tween LocalMove(Node* node, Vector3 end, float duration);
    Tween LocalMoveX(Node* node, float end, float duration);
    Tween LocalMoveY(Node* node, float end, float duration);
    Tween Scale(Node* node, Vector3 end, float duration);
    Tween Scale(Node* node, float end, float duration);
    Tween ScaleX(Node* node, float end, float duration);
    Tween ScaleY(Node* node, float end, float duration);
    /// World Euler angles in degrees.
    Tween Rotate(Node* node, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Node* node, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    /// World rotation along the shorter arc.
    Tween RotateQuaternion(Node* node, Quaternion end, float duration);
    /// To `end` (world position) in `count` hops of `height` above the straight path.
    Tween Jump(Node* node, Vector3 end, float height, int count, float duration);
    Tween LocalJump(Node* node, Vector3 end, float height, int count, float duration);

    // --- UI and drawn things; the tween targets the component's node ---
    /// Colour, or alpha alone, of an image, raw image, text or UI skeleton.
    Tween ColorTo(Graphic* graphic, Color end, float duration);
    Tween Fade(Graphic* graphic, float endAlpha, float duration);
    Tween ColorTo(SpriteRenderer* sprite, Color end, float duration);
    Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration);
    Tween ColorTo(TextMesh* text, Color end, float duration);
    Tween Fade(TextMesh* text, float endAlpha, float duration);
    Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    Tween FillAmount(Image* image, float end, float duration);
    Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    Tween AnchorPosX(RectTransform* rect, float end, float duration);
    Tween AnchorPosY(RectTransform* rect, float end, float duration);
    Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    Tween OrthoSize(Camera* camera, float end, float duration);

    // --- shakes: a path of random offsets around the start value, back to it at the end ---
    /// `vibrato` offsets a second, each turning from the last by 180° ± `randomness`°, of
    /// `strength` on each axis, shrinking to nothing over the shake with `fadeOut`.
    Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    /// Shakes the local position.
    Tween ShakePosition(Node* node, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
    /// Shakes the local Euler angles (degrees).
    Tween ShakeRotation(Node* node, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
    Tween ShakeScale(Node* node, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

    // --- sequences and timers ---
    Sequence CreateSequence();
    /// Calls `fn` after `seconds` of scaled time, or of real time with `realtime`.
    Tween DelayedCall(float seconds, std::function<void()> fn, bool realtime = false);

    // --- control; each answers how many tweens it reached ---
    /// By handle. With `complete` the tween first jumps to its end and runs OnComplete.
    int Kill(int handle, bool complete = false);
    /// Every tween with this string id.
    int Kill(const std::string& id, bool complete = false);
    /// Every tween with this int id.
    int KillId(int id, bool complete = false);
    /// Every tween or sequence whose target (or a target inside it) is `node`; nothing completes.
    int KillTarget(const Node* node);
    int Complete(int handle) { return Kill(handle, true); }
    int Complete(const std::string& id) { return Kill(id, true); }
    int CompleteId(int id) { return KillId(id, true); }
    bool IsTweening(int handle) const;
    bool IsTweening(const std::string& id) const;
    bool IsTweeningId(int id) const;
    /// Kills everything (OnKill runs, OnComplete does not).
    void KillAll();
    /// Tweens, sequences and delayed calls running at the top level.
    size_t ActiveCount() const;

    // --- the frame ---
    /// Advances every tween by its clock's delta (real-time ones by the clock's real seconds).
    void Update(float scaledDelta, float unscaledDelta);
    /// Where shakes draw from: uniform values in [0, 1). The world sets its shared random source
    /// here; with an empty function a fixed generator of the manager's own serves, so shakes
    /// repeat from run to run.
    void SetRandomSource(std::function<float()> uniform01);

private:
    friend class Sequence;
    friend class TweenCore;
    Tween Start(std::shared_ptr<TweenCore> core);
    static Tween Refused(const char* what);
    /// Hands a fresh tween over to a sequence.
    void Nest(TweenCore& sequence, const std::shared_ptr<TweenCore>& core);
    void KillCore(TweenCore& core, bool complete);
    /// Keeps the target index right when a tween's target changes after its start.
    void Retarget(TweenCore& core, const Node* old);
    void Index(const TweenCore& core, TweenCore* root);
    void Unindex(const TweenCore& core, TweenCore* root);
    void Unindex(const Node* target, TweenCore* root);
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    bool AnyWhere(const std::function<bool(const TweenCore&)>& match) const;
    void Walk(const TweenCore::Deltas& deltas);
    /// Drops killed and nested tweens from the list, unless a walk over it is under way.
    void Compact(bool always = false);
    struct Busy;
    float NextRandom();

    template <class T>
    Tween NodeValue(Node* node, T (Transform::*get)() const, void (Transform::*set)(T), T end, float duration,
                    const char* what);
    Tween NodeAxis(Node* node, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis,
                   float end, float duration, const char* what);
    Tween NodeRotate(Node* node, bool local, Vector3 end, float duration, RotateMode mode);
    Tween NodeJump(Node* node, bool local, Vector3 end, float height, int count, float duration);
    Tween NodeShake(Node* node, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut, const char* what);

    World& m_world;
    std::vector<std::shared_ptr<TweenCore>> m_active;  // top level, in start order
    std::unordered_map<int, std::shared_ptr<TweenCore>> m_byHandle;
    // Target node -> the top-level tween holding it, once per occurrence, so recycling a node
    // does not scan every tween.
    std::unordered_multimap<const Node*, TweenCore*> m_byTarget;
    std::vector<const Node*> m_scratch;
    int m_nextHandle = 1;
    bool m_updating = false;
    int m_busy = 0;     // nesting of walks over the list: removal waits until all have ended
    size_t m_gone = 0;  // entries of m_active killed or nested, awaiting removal
    double m_lastReal = 0;
    std::function<float()> m_random;
    uint32_t m_randomState = 0x9E3779B9u;
};

}  // namespace engine

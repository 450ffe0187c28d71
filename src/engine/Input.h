#pragma once
#include <functional>
#include <vector>

#include "engine/KeyCode.h"
#include "engine/Touch.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class World;

/// A primary press that began this frame, as the UI and colliders receive it.
struct PointerPress {
    Vector2 screenPosition;  // pixels, origin bottom left
    int fingerId = 0;
};

/// Touch, mouse and keys for the frame, fed by a runner or a test.
/// What is fed waits until the next frame starts, then stays visible for that whole frame, its
/// fixed steps included. Finger 0 is the mouse's button 0: a press is both. Each frame shows at
/// most one press or release per finger and key; a second one waits for the next frame, so a
/// press and release fed together are seen down in one frame and up in the next.
/// The readers are static and answer for the current world.
class Input {
public:
    explicit Input(World& world) : m_world(world) {}

    // --- feeding (runner or test) ---
    /// Mouse button 0 down and finger 0 began at `screenPoint` (pixels, origin bottom left).
    void Press(Vector2 screenPoint) { FeedTouch(0, TouchPhase::Began, screenPoint); }
    void Release(Vector2 screenPoint) { FeedTouch(0, TouchPhase::Ended, screenPoint); }
    /// The mouse moves; finger 0 moves with it while pressed.
    void Move(Vector2 screenPoint) { FeedTouch(0, TouchPhase::Moved, screenPoint); }
    /// A finger's phase change; fingers are numbered from 0 in the order they touch.
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 screenPoint);
    /// The mouse wheel turned by `notches` (x sideways, y away from the player positive) with
    /// the pointer at `screenPoint`; turns fed before a frame add up in it.
    void FeedScroll(Vector2 notches, Vector2 screenPoint) {
        m_scrollPending += notches;
        m_scrollPendingAt = screenPoint;
    }
    void KeyDown(KeyCode key) { FeedKey(key, true); }
    void KeyUp(KeyCode key) { FeedKey(key, false); }

    // --- reading (current world) ---
    /// Button 0 is finger 0; other buttons are never down.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();
    /// The wheel's turn this frame in notches, and where the pointer was as it turned.
    static Vector2 mouseScrollDelta();
    static Vector2 mouseScrollPosition();
    /// Fingers on the screen this frame, ended ones included for the frame they end in.
    static int touchCount();
    /// The i-th finger in the order they touched; out of range is logged and answers a default.
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    /// When false, a finger that touches while another is down is not reported at all.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // --- frame hooks (the world calls these) ---
    /// Step 2 of the frame: what was fed since the last frame becomes visible.
    void BeginFrame();
    /// Step 5, before `Update`: each primary press that began this frame is offered to the UI
    /// handler first; one it does not claim goes to `OnPointerDown` of the collider under it.
    void DispatchPointer();
    /// The UI's claim on presses (the event system sets it while enabled): answers true when the
    /// press landed on a UI element. An empty function clears it.
    void SetUiHandler(std::function<bool(const PointerPress&)> handler) { m_uiHandler = std::move(handler); }

private:
    struct Event {
        bool isKey = false;
        int finger = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
        KeyCode key = KeyCode::None;
        bool down = false;
        int Channel() const { return isKey ? -1 - static_cast<int>(key) : finger; }
        bool IsEdge() const { return isKey || phase == TouchPhase::Began || phase == TouchPhase::Ended ||
                                     phase == TouchPhase::Canceled; }
    };
    static Input* Current();
    void FeedKey(KeyCode key, bool down);
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);
    bool ApplyTouch(const Event& e);
    void ApplyKey(const Event& e);
    Touch* Find(int fingerId);
    const Touch* Find(int fingerId) const;
    static bool Has(const std::vector<KeyCode>& keys, KeyCode key);

    World& m_world;
    std::function<bool(const PointerPress&)> m_uiHandler;
    bool m_multiTouch = true;

    // Fed since the last frame start (and events deferred from it), in order.
    std::vector<Event> m_queue;

    // This frame's state.
    std::vector<Touch> m_touches;  // in the order the fingers touched
    bool m_mouseDown = false;
    bool m_mouseUp = false;
    Vector2 m_mousePosition;
    Vector2 m_scrollPending, m_scrollPendingAt, m_scroll, m_scrollAt;
    std::vector<KeyCode> m_keysHeld;
    std::vector<KeyCode> m_keysDown;
    std::vector<KeyCode> m_keysUp;
    std::vector<PointerPress> m_presses;
};

}  // namespace engine

/*
 * Turns queued touch and key events and pending scroll into a per-frame snapshot that game code
 * polls. The feeding calls only queue; BeginFrame clears the previous frame's edges, then applies
 * events through ApplyTouch and ApplyKey, holding some back for a later frame. DispatchPointer
 * offers that frame's presses to the UI handler first and to the 2-D collider under the point only
 * if the handler declines, so it must run after BeginFrame. Finger 0 doubles as the mouse. The
 * static readers use the current world's input and fall back to defaults when there is no world.
 */
#include "engine/Input.h"

#include <algorithm>
#include <string>

#include "engine/Collider2D.h"
#include "engine/LiveComponents.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace engine {
namespace {
bool Leaving(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

Input* Input::Current() {
    World* w = World::Current();
    return w ? &w->input() : nullptr;
}

// ---------------------------------------------------------------- feeding

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 screenPoint) {
    if (fingerId < 0) {
        Log::Warning("touch with a negative finger id ignored: " + std::to_string(fingerId));
        return;
    }
    Event e;
    e.finger = fingerId;
    e.phase = phase;
    e.position = screenPoint;
    m_queue.push_back(e);
}

void Input::FeedKey(KeyCode key, bool down) {
    Event e;
    e.isKey = true;
    e.key = key;
    e.down = down;
    m_queue.push_back(e);
}

// ---------------------------------------------------------------- the frame

void Input::BeginFrame() {
    // Fingers that ended stay listed for the rest of that frame so readers can see the final
    // phase. They must go before the loop below, which would turn them back to Stationary.
    std::erase_if(m_touches, Leaving);
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    m_mouseDown = m_mouseUp = false;
    // Scroll gathered since the last frame is visible for this frame only; with the pending amount
    // zeroed, the next frame reads none unless more arrives.
    m_scroll = m_scrollPending;
    m_scrollAt = m_scrollPendingAt;
    m_scrollPending = {};
    m_keysDown.clear();
    m_keysUp.clear();
    m_presses.clear();

    // One press or release per finger and key per frame, so none is lost between two reads;
    // once a channel has to wait, everything after it on that channel waits too, keeping order.
    std::vector<Event> queue;
    // The swap empties m_queue, so events that have to wait can be pushed back into it in order
    // while the loop walks the old batch.
    queue.swap(m_queue);
    std::vector<int> edged, waiting;
    for (const Event& e : queue) {
        const int channel = e.Channel();
        // Apply stands last so that short-circuiting skips it for an event that already has to
        // wait. A tap fed as Began and Ended in one batch shows Began in this frame and Ended in
        // the next.
        const bool wait = Contains(waiting, channel) || (e.IsEdge() && Contains(edged, channel)) || !Apply(e);
        if (wait) {
            if (!Contains(waiting, channel)) waiting.push_back(channel);
            m_queue.push_back(e);
        } else if (e.IsEdge()) {
            edged.push_back(channel);
        }
    }
}

bool Input::Apply(const Event& e) {
    if (!e.isKey) return ApplyTouch(e);
    ApplyKey(e);
    return true;
}

// Returns false only when the event must be tried again next frame. An event that is ignored
// returns true, so it leaves the queue.
bool Input::ApplyTouch(const Event& e) {
    Touch* t = Find(e.finger);
    if (!t && e.phase == TouchPhase::Began && !m_multiTouch && !m_touches.empty())
        // A finger ending this frame still counts: the new one waits for it to go; beside a
        // finger that stays, it is not reported at all.
        return !std::all_of(m_touches.begin(), m_touches.end(), Leaving);
    if (e.finger == 0) m_mousePosition = e.position;  // the mouse hovers even when not pressed
    switch (e.phase) {
        case TouchPhase::Began:
            if (t) {  // already down: a repeated began is only a move
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                return true;
            }
            m_touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
            if (e.finger == 0) {
                m_mouseDown = true;
                m_presses.push_back({e.position, 0});
            }
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Drops moves of a finger that is not listed, such as one whose Began was discarded
            // while multi-touch was off.
            if (!t || Leaving(*t)) return true;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Only Stationary is raised to Moved, so a finger that lands and moves in the same
            // frame still reads Began: landing at x = 10 and moving to 14 gives Began with a delta
            // of 4.
            if (e.phase == TouchPhase::Moved && t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return true;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            if (e.finger == 0) m_mouseUp = true;
            return true;
    }
    return true;
}

// A down for a held key and an up for a key not held change nothing, so a key enters m_keysDown
// once per hold.
void Input::ApplyKey(const Event& e) {
    const bool held = Has(m_keysHeld, e.key);
    if (e.down && !held) {
        m_keysHeld.push_back(e.key);
        m_keysDown.push_back(e.key);
    } else if (!e.down && held) {
        std::erase(m_keysHeld, e.key);
        m_keysUp.push_back(e.key);
    }
}

void Input::DispatchPointer() {
    const std::vector<PointerPress> presses = m_presses;  // handlers may feed more input
    for (const PointerPress& press : presses) {
        auto ui = m_uiHandler;  // a handler may replace itself
        if (ui && ui(press)) continue;
        Collider2D* target = m_world.physics().PointerTarget(press.screenPosition);
        if (!target) continue;
        ForEachLiveComponent(*target->node(), [](Component& c) { c.OnPointerDown(); });
    }
}

// ---------------------------------------------------------------- reading

Touch* Input::Find(int fingerId) {
    for (Touch& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Input::Find(int fingerId) const { return const_cast<Input*>(this)->Find(fingerId); }

bool Input::Has(const std::vector<KeyCode>& keys, KeyCode key) { return Contains(keys, key); }

bool Input::GetMouseButtonDown(int button) {
    const Input* in = Current();
    return in && button == 0 && in->m_mouseDown;
}

bool Input::GetMouseButtonUp(int button) {
    const Input* in = Current();
    return in && button == 0 && in->m_mouseUp;
}

// Already false in the frame of the release, although the touch is still listed then;
// GetMouseButtonUp is true in that frame.
bool Input::GetMouseButton(int button) {
    const Input* in = Current();
    if (!in || button != 0) return false;
    const Touch* t = in->Find(0);
    return t && !Leaving(*t);
}

Vector3 Input::mousePosition() {
    const Input* in = Current();
    return in ? Vector3(in->m_mousePosition) : Vector3{};
}

Vector2 Input::mouseScrollDelta() {
    const Input* in = Current();
    return in ? in->m_scroll : Vector2{};
}

Vector2 Input::mouseScrollPosition() {
    const Input* in = Current();
    return in ? in->m_scrollAt : Vector2{};
}

// Includes fingers that ended or were cancelled this frame.
int Input::touchCount() {
    const Input* in = Current();
    return in ? static_cast<int>(in->m_touches.size()) : 0;
}

// Indexes follow the order in which fingers landed and shift down when an earlier finger is
// removed, so a finger has to be followed across frames by its fingerId.
Touch Input::GetTouch(int index) {
    const Input* in = Current();
    if (!in || index < 0 || index >= static_cast<int>(in->m_touches.size())) {
        Log::Error("touch index out of range: " + std::to_string(index));
        return {};
    }
    return in->m_touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) {
    const Input* in = Current();
    return in && Has(in->m_keysDown, key);
}

bool Input::GetKeyUp(KeyCode key) {
    const Input* in = Current();
    return in && Has(in->m_keysUp, key);
}

bool Input::GetKey(KeyCode key) {
    const Input* in = Current();
    return in && Has(in->m_keysHeld, key);
}

bool Input::multiTouchEnabled() {
    const Input* in = Current();
    // Reads as enabled when there is no current world.
    return !in || in->m_multiTouch;
}

void Input::SetMultiTouchEnabled(bool value) {
    if (Input* in = Current()) in->m_multiTouch = value;
}

}  // namespace engine

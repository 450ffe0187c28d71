#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/RaycastResult.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class Canvas;
class ScrollRect;
struct PointerPress;

/// Routes presses to the UI. While one is enabled it claims each primary press that lands on a
/// raycast picture: the top-most under the point (higher canvas sorting order first, then later
/// in hierarchy order), skipping inactive and disabled ones and those under a canvas group that
/// lets presses through; the press goes to the nearest button at or above that picture.
/// A press over no picture is left for the 2-D colliders.
/// A press inside a scroll view drags it once the finger has moved `DRAG_THRESHOLD` pixels; a
/// button in it is pressed when the finger lifts without having dragged. The mouse wheel turns
/// the scroll view under the pointer. What a scroll view's rectangle clips away takes no press.
class EventSystem : public Component {
public:
    /// Screen pixels a finger moves before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 12;

    /// The world's first enabled event system; nullptr while there is none.
    static EventSystem* current();
    static EventSystem* current(World& world);

    /// Every raycast picture under the screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// This frame's press of that finger landed on a UI picture.
    bool IsPointerOverUI(int fingerId = 0) const;
    /// Claims a press (the input's UI handler): true when it landed on the UI.
    bool HandlePress(const PointerPress& press);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PressRecord {
        int64_t frame = -1;
        bool overUi = false;
        Ref<Button> button;
        // A press inside a scroll view: its button waits for the lift.
        Ref<ScrollRect> scroll;
        Ref<Canvas> canvas;
        Ref<Button> pending;
        Vector2 start, last;
        bool dragging = false;
    };
    /// Follows a press inside a scroll view through the frame's touch of its finger.
    void Drag(PressRecord& record, int finger);
    void Wheel();
    std::unordered_map<int, PressRecord> m_presses;
};

}  // namespace engine

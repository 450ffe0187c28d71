#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ease.h"

namespace engine {
class Node;
}

namespace Drovik {

/// A screen's show or hide transition, on real time so it plays while the game is paused. With
/// several on one object for the same direction, the last one is used.
class EffectUI : public engine::Component {
public:
    enum class ActionType { SHOW = 0, HIDE = 1 };
    enum class EffectType { INSTANTLY = 0, GROUP_CANVAS_FADE = 1, SLIDE_RIGHT_LEFT = 2 };

    ActionType action = ActionType::SHOW;
    EffectType effect = EffectType::INSTANTLY;
    engine::Ease ease = engine::Ease::InQuad;
    float time = 0.3f;
    /// Set by each caller of a transition; gets the direction when it ends.
    std::function<void(bool)> onDone;

    /// "EffectUI_", the direction's name and the object's instance id.
    std::string EffectID() const;
    /// Runs the matching transition of `obj`, or switches its active flag and calls `onDone` at
    /// once when it has none.
    static void DoShowHide(engine::Node* obj, bool isShow, std::function<void(bool)> onDone);
    void DoShowHide(bool isShow);
    /// Plays its own direction on its own object, with no callback (an editor aid).
    void TestEffect();

protected:
    void OnDestroy() override;
};

}  // namespace Drovik

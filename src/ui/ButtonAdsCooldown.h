#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Drovik {

class KitButton;
class UiKit;

/// Offers an advertisement button for a while, then hides it for a while, in real time: 7 s the
/// first time, then 15 s hidden and 15 s shown in turn. Only where the game runs ad cool-downs.
class ButtonAdsCooldown : public _BaseBehaviour {
public:
    /// Withholds `offer` itself (`adsObj`), with its time bar and attention glow drawn on it. The
    /// counter sits beside it under `parent`, which stays active while the offer is hidden.
    static engine::Ref<ButtonAdsCooldown> Build(UiKit& kit, engine::Node& parent, KitButton& offer);

    static constexpr float COOLDOWN_SECONDS = 15;

    /// Seconds the button stays offered per cycle.
    float maxTime = 15;
    /// Offered seconds left; the first cycle is shorter.
    float time = 7;
    /// Hidden seconds left.
    float cooldown = COOLDOWN_SECONDS;
    bool isStartCount = false;
    bool isCooldown = false;
    engine::Ref<engine::Node> adsObj;
    engine::Ref<engine::Node> adsAnimObj;
    engine::Ref<engine::Image> cooldownImage;

    /// The button is eligible (or not) for an advertisement now.
    void Activate(bool isActive);

protected:
    void Update() override;
};

}  // namespace Drovik

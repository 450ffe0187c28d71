#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Node;
}

namespace Drovik {

class UiKit;

/// After a lost boss fight, invites the player to call the boss again once a minute of game time
/// has passed, unless the boss button has already been pressed often enough.
class BossSuggest : public _BaseBehaviour {
public:
    /// Its widget tree under `parent`, centred at `position` (reference pixels from the parent's centre).
    static engine::Ref<BossSuggest> Build(UiKit& kit, engine::Node& parent, engine::Vector2 position);

    static constexpr float WAIT_SECONDS = 60;
    /// From this many presses of the boss button on, the hint never shows.
    static constexpr int32_t MAX_CLICKS = 4;

    float time = 0;
    bool isCountingTime = false;
    engine::Ref<engine::Node> obj;

    /// Hides the hint and counts the minute again.
    void ResetSuggest();
    /// Shows the hint (unless the boss button was pressed enough) or hides it; counting stops.
    void SetActiveSuggest(bool isActive);

protected:
    void Update() override;
};

}  // namespace Drovik

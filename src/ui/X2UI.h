#pragma once
#include <string>

#include "core/_BaseBehaviour.h"
#include "features/shop/RewardAdGate.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The speed booster: a button paid with a rewarded advertisement, a free one for the tutorial,
/// and the countdown of the booster's seconds left (kept in the day-clock record).
class X2UI : public _BaseBehaviour {
public:
    /// Its widget tree in the middle of `slot` (a cell of the HUD's right-hand column), the
    /// countdown hanging below the button.
    static engine::Ref<X2UI> Build(UiKit& kit, engine::Node& slot);

    static constexpr const char* PLACEMENT = "X2";

    engine::Ref<engine::Text> txtTimer;
    engine::Ref<engine::Button> btnX2Time;
    engine::Ref<engine::Button> btnX2TimeFree;
    engine::Ref<engine::Node> timerObj;

    /// "mm:ss" of `seconds` (below 0 as 0): minutes wrap at the hour, and the seconds are rounded
    /// on their own with halves to even, so 59.5 s shows "00:60".
    static std::string TimerText(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    /// The paid button and the countdown, from the day clock's record.
    void Refresh();
    void OnPaid();
    void OnFree();
    RewardAdGate m_ad;
    // The countdown's text for the time left it was made from.
    std::string m_timerText;
    float m_timerLeft = 0;
    bool m_timerShown = false;
};

}  // namespace Drovik

#pragma once
#include <string_view>

#include "engine/Ref.h"
#include "modes/LoseType.h"
#include "ui/ScreenUI.h"

namespace engine {
class Text;
}

namespace Drovik {

/// The level-lose screen: tells why the level was lost and closes itself after `maxTime`
/// seconds of game time; closing hands over to the end-of-level advertisement step, which
/// starts the next try.
class ScreenLevelLose : public ScreenUI {
public:
    static constexpr std::string_view TIME_UP = "Time\u2019s Up";
    static constexpr std::string_view SUNK = "Admiral Ship has been sunk!";
    /// The auto-close time the screen takes when it starts.
    static constexpr float AUTO_CLOSE = 5.0f;
    /// The countdown line: this, the whole seconds left, then ")".
    static constexpr std::string_view TIME_PREFIX = "(Auto close in <color=green>";

    float maxTime = AUTO_CLOSE;
    float time = 0;
    bool isCountingTime = false;
    LoseType loseType = LoseType::None;
    /// The reason and the countdown lines (optional).
    engine::Ref<engine::Text> txtLose;
    engine::Ref<engine::Text> txtTime;

    /// The reason's line.
    static std::string_view LoseText(LoseType type) { return type == LoseType::Time ? TIME_UP : SUNK; }

    /// Stores the reason, writes its line and shows the screen.
    void SetData(LoseType type);
    void Show() override;
    /// Raises "GamePlay.END_LEVEL_ADS".
    void Hide() override;

protected:
    void Start() override { maxTime = AUTO_CLOSE; }
    void Update() override;
};

}  // namespace Drovik

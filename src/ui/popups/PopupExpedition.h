#pragma once
#include <string>

#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The running expedition's panel: its title, level and reward, and the quit button.
class PopupExpedition : public ScreenUI {
public:
    /// Real seconds the reward icon takes from the siege base to the panel.
    static constexpr float SIEGE_EFFECT_TIME = 1.0f;

    std::string txtTitle;
    std::string txtLevel;
    std::string txtReward;
    /// The panel's reward icon, and the copy of it that flies in when the siege levels up.
    engine::Ref<engine::Node> iconReward;
    engine::Ref<engine::Node> iconFly;
    /// The labels `UpdateUI` writes its lines into; each may be absent.
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelLevel;
    engine::Ref<engine::Text> labelReward;

    /// The panel across the top of the screen (the battle stays in view under it): title,
    /// level, the reward with its icon, and the quit button; hidden.
    static engine::Ref<PopupExpedition> Build(UiKit& kit, engine::Node& parent);

    /// The title, level and reward of the row of `expeditionLevel` for `expeditionMode`.
    void UpdateUI();
    /// Flies `iconFly` from the siege base to `iconReward` in 1 s of real time.
    void PlaySiegeEffect();
    /// Leaves the expedition: the running level is lost.
    void OnClickQuit();
};

}  // namespace Drovik

#pragma once
#include "engine/Ref.h"
#include "engine/Text.h"
#include "features/research/SalvageToolType.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// The short notice that a salvage tool's stock is empty; it closes itself after a real second.
class PopupNotEnoughTool : public ScreenUI {
public:
    static constexpr const char* TWEEN_TOOL = "TWEEN_TOOL";
    static constexpr float SHOW_SECONDS = 1;

    engine::Ref<engine::Text> txtTool;

    /// Opens with "Not Enough " and the tool's name.
    void SetData(SalvageToolType tool);
    /// A second notice within the second restarts the count.
    void Show() override;
};

}  // namespace Drovik

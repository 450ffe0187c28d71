/*
 * Puts up a notice naming a salvage tool and takes it down again with one delayed call, which each
 * new showing replaces.
 */
#include "ui/popups/PopupNotEnoughTool.h"

#include <string>

#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

namespace {
const char* ToolName(SalvageToolType tool) {
    switch (tool) {
        case SalvageToolType::Hook: return "Hook";
        case SalvageToolType::Nest: return "Nest";
        case SalvageToolType::Vacuum: return "Vacuum";
    }
    return "Hook";
}
}  // namespace

void PopupNotEnoughTool::SetData(SalvageToolType tool) {
    Show();
    if (txtTool) txtTool->text = std::string("Not Enough ") + ToolName(tool);
}

void PopupNotEnoughTool::Show() {
    ScreenUI::Show();
    auto& tweens = world().tweens();
    // The pending hide goes first: left running, it would close a notice reopened at 0.6 s only
    // 0.4 s later.
    tweens.Kill(TWEEN_TOOL);
    tweens.DelayedCall(SHOW_SECONDS, [this] { Hide(); }, true).SetId(TWEEN_TOOL).SetTarget(node());
}

}  // namespace Drovik

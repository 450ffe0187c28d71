/*
 * Builds a popup with an icon and a line of text and fills both from one research node. The node's
 * saved level picks its data row, the row gives the bonus, and the node's type decides both the
 * unit and the sprite.
 */
#include "ui/popups/PopupResearchComplete.h"

#include <string>

#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

engine::Ref<PopupResearchComplete> PopupResearchComplete::Build(UiKit& kit, engine::Node& parent) {
    using namespace UiStyle;
    engine::Ref<PopupResearchComplete> popup = ShellPopup<PopupResearchComplete>(kit, parent, "PopupResearchComplete", TITLE);
    engine::Node& panel = *popup->mainPanel;
    const float width = POPUP.x - 2 * PADDING;
    popup->icon = kit.Picture(*UiKit::Box(panel, "icon", {0, TOUCH}, {TOUCH, TOUCH}), {}, ACCENT);
    popup->txtDescription = kit.Label(panel, "txtDescription", {0, 0}, {width, TOUCH}, "", FONT_BODY);
    return popup;
}

void PopupResearchComplete::SetData(const ResearchNodeData& data) {
    Show();
    const int32_t level = ResearchData()->GetLevelResearchNode(data.id);
    // The row may be null for this level; the text then shows a bonus of 0.
    const Drovik::ResearchData* row = data.GetResearchLevelData(level);
    const std::string unit = data.type == ResearchType::HookLimit ? "" : "%";
    if (txtDescription)
        txtDescription->text = data.description + " " + std::to_string(row ? row->bonus : 0) + unit;
    const auto config = Config();
    // A missing link in the config chain leaves the table null and the icon keeps its former
    // sprite, while an empty sprite name clears it.
    const auto table = config && config->dataConfig ? config->dataConfig->researchConfig : nullptr;
    if (icon && table) {
        const std::string sprite = table->GetResearchSprite(data.type);
        icon->sprite = sprite.empty() ? nullptr : world().Local<engine::SpriteCatalog>().Find(sprite);
    }
}

}  // namespace Drovik

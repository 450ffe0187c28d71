#pragma once
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/BasePopup.h"

namespace Drovik {

class ResearchNodeData;
class UiKit;

/// The "Research Complete" popup: the finished node's bonus and the icon of its kind.
class PopupResearchComplete : public BasePopup {
public:
    static constexpr const char* TITLE = "Research Complete";

    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Image> icon;

    static engine::Ref<PopupResearchComplete> Build(UiKit& kit, engine::Node& parent);

    /// Opens with the node's description, a blank and its bonus at its effective level, and
    /// "%" except for a hook-limit node; the icon shows the sprite of the node's kind.
    void SetData(const ResearchNodeData& data);
};

}  // namespace Drovik

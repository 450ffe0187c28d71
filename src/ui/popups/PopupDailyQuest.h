#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Daily Quest" popup: its title and close button.
class PopupDailyQuest : public BasePopup {
public:
    static constexpr const char* TITLE = "Daily Quest";

    /// Redraws the quest cells; the shell has none, so it draws nothing.
    void UpdateUI() {}

    static engine::Ref<PopupDailyQuest> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupDailyQuest>(kit, parent, "PopupDailyQuest", TITLE);
    }
};

}  // namespace Drovik

#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "features/reward/RewardType.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Crate" popup, opened by a press on a falling crate: its title and close button; its
/// content comes with its feature.
class PopupCrate : public BasePopup {
public:
    static constexpr const char* TITLE = "Crate";

    /// The tapped crate's kind.
    RewardType rewardType = RewardType::Gem;
    /// The tapped crate's object. Crates are pooled: `TappedCrate` tells whether it still holds
    /// the crate that was tapped.
    engine::Ref<engine::Node> crate;

    static engine::Ref<PopupCrate> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupCrate>(kit, parent, "PopupCrate", TITLE);
    }

    /// Notes the crate of this one drop and shows the popup.
    void SetData(RewardType type, engine::Node* tapped);
    /// The tapped crate's object while that drop still falls; nullptr once it expired or was
    /// taken, even when the pool has since handed the object to a newer crate.
    engine::Node* TappedCrate() const;
    /// Takes the tapped crate out of play when it still falls; a newer crate on its object is
    /// left alone.
    void DestroyCrate();

private:
    uint32_t m_crateSpawn = 0;
};

}  // namespace Drovik

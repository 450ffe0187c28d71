#pragma once
#include <vector>

#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "ui/ScreenShop.h"
#include "ui/ScreenUI.h"
#include "ui/popups/PopupSuggestNoads.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSummonAmmunition.h"

namespace Drovik {

/// The UI root, registered in `Pool` as a group: the screens and popups the game opens by name,
/// the list of every screen below it, and the pointing hint hand.
class UIGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<Drovik::ScreenUI> screenInGame;
    engine::Ref<Drovik::ScreenUI> screenLevelWin;
    engine::Ref<Drovik::ScreenUI> screenLevelLose;
    engine::Ref<Drovik::ScreenShop> screenShop;
    engine::Ref<Drovik::PopupSummonAmmunition> popupSummonAmmunition;
    engine::Ref<Drovik::PopupSuggestNoads> popupSuggestNoads;
    engine::Ref<Drovik::PopupExpedition> popupExpedition;
    engine::Ref<Drovik::PopupReward> popupReward;
    /// The pointing hint hand is showing.
    bool isHandSuggestShown = false;

    void LocateGroup() override { Pool::Set<UIGroup>(this); }

    Drovik::ScreenUI* ScreenInGame() const { return screenInGame.get(); }
    Drovik::ScreenUI* ScreenLevelWin() const { return screenLevelWin.get(); }
    Drovik::ScreenUI* ScreenLevelLose() const { return screenLevelLose.get(); }
    Drovik::ScreenShop* ScreenShop() const { return screenShop.get(); }
    Drovik::PopupSummonAmmunition* PopupSummonAmmunition() const { return popupSummonAmmunition.get(); }
    Drovik::PopupSuggestNoads* PopupSuggestNoads() const { return popupSuggestNoads.get(); }
    Drovik::PopupExpedition* PopupExpedition() const { return popupExpedition.get(); }
    Drovik::PopupReward* PopupReward() const { return popupReward.get(); }
    void HideHandSuggest() { isHandSuggestShown = false; }
    /// Every screen and popup below the group, shown or not; gathered on the first call, when
    /// the scene is built, and kept.
    const std::vector<engine::Ref<Drovik::ScreenUI>>& ListScreen() {
        if (!m_isListScreenBuilt) {
            for (Drovik::ScreenUI* screen : node()->GetComponentsInChildren<Drovik::ScreenUI>(true))
                m_listScreen.emplace_back(screen);
            m_isListScreenBuilt = true;
        }
        return m_listScreen;
    }

private:
    std::vector<engine::Ref<Drovik::ScreenUI>> m_listScreen;
    bool m_isListScreenBuilt = false;
};

}  // namespace Drovik

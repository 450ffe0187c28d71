#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/BossHp.h"
#include "ui/BossSuggest.h"
#include "ui/ButtonAdsCooldown.h"
#include "ui/EnergyBar.h"
#include "ui/PowerChange.h"
#include "ui/ScreenUI.h"

namespace engine {
class Text;
}

namespace Drovik {

class QuestData;

/// The battle HUD, registered in `Pool` under its own type: the level line and the widgets the
/// battle writes into.
class ScreenInGame : public ScreenUI {
public:
    static constexpr std::string_view LEVEL_PREFIX = "LEVEL ";

    /// The battle's own sound plays unmuffled under the HUD.
    ScreenInGame() { isHaveAmbientSound = false; }

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<BossHp> bossHp;
    engine::Ref<EnergyBar> energyBar;
    engine::Ref<PowerChange> powerChange;
    engine::Ref<BossSuggest> bossSuggest;
    /// The cool-downs of the buy and merge advertisement offers.
    engine::Ref<ButtonAdsCooldown> adsBuyShip;
    engine::Ref<ButtonAdsCooldown> adsMergeShip;
    /// The captain-pack offer; hidden once the pack is bought.
    engine::Ref<engine::Node> btnCaptainPack;
    bool isCaptainPackBought = false;

    /// "LEVEL " followed by the decimal level.
    static std::string LevelText(int32_t level);
    /// Writes the level's line into `txtLevel` when there is one.
    void SetLevel(int32_t level);
    /// Marks the captain-pack offer bought (hidden) or on sale.
    void UpdateCaptainPack(bool isBought);

    // --- the guided quest line and the daily quests' dots ---
    /// The quest the line shows (a row of the quest table), nullptr while it is hidden.
    const QuestData* questShown = nullptr;
    /// The progress the line shows.
    int32_t questProgressShown = 0;
    /// The quest line's object: shown exactly while there is a quest.
    engine::Ref<engine::Node> questLine;
    /// The daily quest button's dots: a claimable quest with a free claim, and with an
    /// advertisement claim.
    engine::Ref<engine::Node> notiQuest;
    engine::Ref<engine::Node> notiQuestAds;

    /// The line shows `data` from progress 0; nullptr hides it.
    void SetupQuest(const QuestData* data);
    void UpdateProgressQuest(int32_t progress);
    /// Over the completed, unclaimed daily quests still in the table: `notiQuestAds` shown when
    /// one is claimed by advertisement, `notiQuest` when one is claimed freely.
    void UpdateNotiDailyQuest();
};

}  // namespace Drovik

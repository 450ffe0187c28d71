// The salvage mode in the game's own scene: entered from the battle HUD, played with its tools,
// left and saved mid-level, restored by the next run, and cleared.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "features/reward/RewardType.h"
#include "features/research/ResearchController.h"
#include "features/research/ResearchSaveData.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/Miner.h"
#include "modes/SalvageTool.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"
#include "ui/CurrencyAnim.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupNotEnoughTool.h"
#include "ui/popups/PopupSalvageClear.h"

using namespace Drovik;

namespace {

// Looks the mode up again on each call. The first test builds two worlds one after the other, and
// a pointer kept from the first would dangle in the second.
GamePlaySalvage* Salvage() { return Pool::Get<GamePlaySalvage>(); }
ResearchSaveData& Record() { return *Pool::Get<ResearchSaveData>(); }

/// Presses a button of the scene by its path of node names below `from`.
void Press(engine::Node* from, std::initializer_list<const char*> path) {
    // The ASSERT macros return from Press alone, so the calling test carries on after a failure.
    // The name printed is the step after the missing node: for SideButtons, Salvage, btnSalvage
    // with no SideButtons, the failure reads "Salvage".
    for (const char* name : path) {
        ASSERT_NE(from, nullptr) << name;
        from = from->FindChild(name);
    }
    ASSERT_NE(from, nullptr);
    // Fires the click handler directly, without pointer input or a hit test. The node at the end
    // of the path must carry a Button, since the result is used unchecked.
    from->GetComponent<engine::Button>()->onClick.Invoke();
}

// Reaches another root of the scene as a sibling of the UIGroup node, which works while that node
// is switched off, as it is in the salvage mode. The null answer ends in the first check of Press.
engine::Node* SceneRoot(const char* name) {
    return Pool::Get<UIGroup>() ? Pool::Get<UIGroup>()->node()->parent()->FindChild(name) : nullptr;
}

/// Item id by slot for the items in play.
std::map<int32_t, int32_t> Layout() {
    // Keyed by slot, so two layouts compare equal whatever order their lists are in. Two items in
    // one slot would leave one entry, the later one.
    std::map<int32_t, int32_t> bySlot;
    for (const auto& item : Salvage()->m_listItemSalvage) bySlot[item->slotIndex] = item->id;
    return bySlot;
}

// The pointers are borrowed from the mode's own list and hold until that item is removed, so
// callers gather them afresh after each removal.
std::vector<ItemSalvage*> Treasures() {
    std::vector<ItemSalvage*> out;
    for (const auto& item : Salvage()->m_listItemSalvage)
        if (item->type == ItemSalvageType::Treasure) out.push_back(item.get());
    return out;
}

}  // namespace

TEST(SalvageScene, EnteredFromTheBattleSavedMidLevelRestoredAndCleared) {
    TempFolder folder;
    // These two outlive the first world: they carry what was left and what was taken over to the
    // comparison with the second run.
    std::map<int32_t, int32_t> left;
    int32_t taken = 0;
    {
        GameWorld game(folder.path());
        game.Step(1);
        Press(Pool::Get<UIGroup>()->ScreenInGame()->node(), {"SideButtons", "Salvage", "btnSalvage"});
        EXPECT_EQ(Pool::Get<GameModeManager>()->gameMode, GamePlayMode::Salvage);
        ASSERT_NE(Salvage(), nullptr);
        EXPECT_TRUE(Salvage()->node()->activeInHierarchy());
        EXPECT_FALSE(game.Group()->node()->activeSelf()) << "the battle is switched off";
        EXPECT_FALSE(Pool::Get<UIGroup>()->node()->activeSelf());
        EXPECT_TRUE(Pool::Get<UIGroupSalvage>()->node()->activeInHierarchy());
        EXPECT_EQ(Record().salvageLevelData->level, 1);
        ASSERT_EQ(Salvage()->m_listItemSalvage.size(), 5u) << "level 1's fixed items";
        for (const auto& item : Salvage()->m_listItemSalvage) EXPECT_TRUE(item->node()->activeInHierarchy());

        // A hook shot from the resting launcher: one hook spent, the tool back at rest.
        Miner* launcher = Salvage()->miner.get();
        ASSERT_NE(launcher, nullptr);
        const int32_t hooks = Record().GetSalvageToolCountData(SalvageToolType::Hook)->count;
        const engine::Vector3 rest = launcher->salvageTool->transform().localPosition();
        game.world.input().Press({540, 960});
        // The press needs a frame of its own while it is held; the release then follows without a
        // step before the state is checked.
        game.world.Step(1.0 / 60);
        game.world.input().Release({540, 960});
        EXPECT_EQ(Salvage()->mineState, MineState::Shoot);
        ASSERT_TRUE(game.StepUntil([] { return Salvage()->mineState == MineState::Idle; }, 10));
        EXPECT_EQ(Record().GetSalvageToolCountData(SalvageToolType::Hook)->count, hooks - 1);
        EXPECT_LT((launcher->salvageTool->transform().localPosition() - rest).magnitude(), 1e-4f);

        // Without nets in stock the net button shows the notice.
        Press(SceneRoot("SalvageUI"), {"Tools", "btnNet"});
        EXPECT_TRUE(Pool::Get<UIGroupSalvage>()->popupNotEnoughTool->node()->activeSelf());

        // Take every treasure but one, then leave.
        while (Treasures().size() > 1) Salvage()->RemoveItemSalvage(Treasures().front());
        // One treasure stays behind, because removing the last would clear the level and there
        // would be nothing half played to restore.
        taken = Salvage()->treasureGot();
        left = Layout();
        Press(SceneRoot("SalvageUI"), {"Top", "btnExit"});
        EXPECT_EQ(Pool::Get<GameModeManager>()->gameMode, GamePlayMode::Main);
        EXPECT_TRUE(game.Group()->node()->activeSelf());
        EXPECT_FALSE(Salvage()->node()->activeSelf());
        game.Step(1);
        // The first run is quit and its world destroyed at the end of this block, before a second
        // world opens the same folder.
        game.world.Quit();
    }
    GameWorld game(folder.path());
    game.Step(1);
    ASSERT_EQ(Record().salvageLevel, 1);
    Press(Pool::Get<UIGroup>()->ScreenInGame()->node(), {"SideButtons", "Salvage", "btnSalvage"});
    EXPECT_EQ(Layout(), left) << "the remaining items in their slots";
    EXPECT_EQ(Salvage()->treasureGot(), taken);
    for (const auto& item : Salvage()->m_listItemSalvage) EXPECT_TRUE(item->node()->activeInHierarchy());
    ASSERT_EQ(Treasures().size(), 1u);

    // Removing the last treasure clears the level. The record's level rises to 2 at once, while
    // the level data follows when the reward is claimed, which is why the two are checked at
    // different points.
    Salvage()->RemoveItemSalvage(Treasures().front());
    EXPECT_EQ(Record().salvageLevel, 2);
    PopupSalvageClear* clear = Pool::Get<UIGroupSalvage>()->popupSalvageClear.get();
    ASSERT_TRUE(clear->node()->activeSelf());
    // Read after the clear and just before the claim, so the difference is the claim's reward and
    // nothing gained earlier.
    const BigInteger gems = _BaseBehaviour::PlayerData()->gem;
    Press(clear->node(), {"Panel", "btnClaim"});
    EXPECT_EQ(_BaseBehaviour::PlayerData()->gem - gems, BigInteger(PopupSalvageClear::GEM));
    EXPECT_FALSE(clear->node()->activeSelf());
    EXPECT_EQ(Record().salvageLevelData->level, 2) << "the claim starts the next level";
    EXPECT_FALSE(Treasures().empty());
    EXPECT_EQ(game.log.Texts({engine::LogKind::Error}), std::vector<std::string>{});
}

TEST(SalvageScene, ACollectedAmountPopsWithItsIconUntilItsAnimationEnds) {
    GameWorld game;
    game.Step(1);
    Press(Pool::Get<UIGroup>()->ScreenInGame()->node(), {"SideButtons", "Salvage", "btnSalvage"});
    // Counts the active children that carry the animation. One given back to the pool is inactive
    // and drops out, even if its node stays under the mode.
    auto pops = [] {
        std::vector<CurrencyAnim*> shown;
        for (const auto& child : Salvage()->node()->children())
            if (auto* pop = child->GetComponent<CurrencyAnim>(); pop && child->activeSelf()) shown.push_back(pop);
        return shown;
    };
    Pool::Get<UIGroupSalvage>()->RewardCollect(RewardType::Gem, 1500, {}, "reward_crystal");
    ASSERT_EQ(pops().size(), 1u);
    CurrencyAnim* pop = pops().front();
    // 1500 is shortened to thousands with a letter: 1500 / 1000 = 1.5, written "1.5A".
    EXPECT_EQ(pop->txt->text, "+1.5A");
    ASSERT_NE(pop->img->sprite, nullptr);
    EXPECT_EQ(pop->img->sprite->name, "reward_crystal");
    // The two steps bracket the end of the animation: still shown after 0.9 seconds, gone after
    // 0.9 + 0.2 = 1.1.
    game.Step(0.9);
    EXPECT_EQ(pops().size(), 1u);
    game.Step(0.2);
    EXPECT_TRUE(pops().empty()) << "its animation's end gives it back to the pool";
    EXPECT_EQ(game.log.Texts({engine::LogKind::Error}), std::vector<std::string>{});
}

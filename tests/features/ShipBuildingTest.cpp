/*
 * Drives the ship-building view through its buttons and checks what it shows against the records
 * behind it. The constructor fills the config, Load() builds the scene on it, and each test then
 * edits two live records: the materials in the ProvisionController's save data, and the owned
 * ships and unlock counts in the battle record. After such edits a test calls SetData() before it
 * reads texts or the selection. The last test also saves and reads both records back from the
 * store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "features/provision/ProvisionController.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerShipConfig.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"
#include "ui/UIGroup.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/provision/BuildShipProvision.h"
#include "ui/provision/ItemShipBuild.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// A record as the next run would read it from the store.
template <class T>
std::shared_ptr<T> Stored(ServicesController& services, const std::string& key) {
    // Goes through the secure store and the JSON service, so a test sees what was saved and not
    // the live object. The callers assert that the result is not null before reading it.
    return services.Json()->FromJson<T>(services.DataSecure()->GetString(key, ""));
}

}  // namespace

namespace {

PlayerShipData Ship(int32_t id, ShipGrade grade, int32_t unlockAmount, const std::string& skill) {
    PlayerShipData row;
    row.id = id;
    row.grade = grade;
    row.unlockData.amount = unlockAmount;
    row.skillData.skillDescription = skill;
    return row;
}

ShipBuildingData Recipe(int32_t id, int32_t wood, int32_t steel, int32_t copper, int32_t aluminum) {
    ShipBuildingData recipe;
    recipe.id = id;
    recipe.wood = wood;
    recipe.steel = steel;
    recipe.copper = copper;
    recipe.aluminum = aluminum;
    // The sprite name is derived from the id: recipe 4 gets "ship_4".
    recipe.shipSpr = "ship_" + std::to_string(id);
    return recipe;
}

/// The ship-building view over three recipes (ships 4, 5 and 6; ship 6 needs two builds),
/// with the UI root and the claim popup, over a data folder.
class ShipBuilding : public ::testing::Test {
protected:
    ShipBuilding() {
        world.logSinks().SetStderr(false);
        scene.config = statscene::MakeConfig();
        auto ships = std::make_shared<PlayerShipConfig>();
        ships->shipData = {Ship(4, ShipGrade::A, 1, "Four's salvo"), Ship(5, ShipGrade::S, 1, "Five's wall"),
                              Ship(6, ShipGrade::SS, 2, "Six's storm")};
        scene.config->dataConfig->playerShipConfig = ships;
        scene.config->shopSummonConfig = std::make_shared<ShopSummonConfig>();
        // The order gives the positions the tests rely on: shipBuildings[0] is ship 4's recipe,
        // and listItem[1] is ship 5's cell.
        table->shipBuildings = {Recipe(4, 10, 20, 30, 40), Recipe(5, 1, 1, 1, 1), Recipe(6, 5, 5, 5, 5)};
    }
    void Load() {
        scene.Load(world, [&](engine::World& w, engine::Node* root) {
            owner = root->AddChild("Provision")->AddComponent<ProvisionController>(table);
            root->AddChild("PlayerBattle")->AddComponent<PlayerBattleController>();  // owns the battle record
            engine::Node* uiNode = root->AddChild("UI");
            uiNode->AddComponent<UIGroup>();
            engine::Node* popupNode = uiNode->AddChild("PopupClaimBuildShip");
            // Deactivated before the component is added, so the popup starts hidden and a later
            // IsShow() has to come from a build.
            popupNode->SetActive(false);
            claim = popupNode->AddComponent<PopupClaimBuildShip>();
            // The tests read IsShow() right after a press, with no frame stepped in between, so no
            // animation may stand in the way.
            claim->isHaveAnim = false;
            Pool::Set<PopupClaimBuildShip>(claim);
            UiKit kit(w);
            view = BuildShipProvision::Build(kit, *w.CreateNode("Provision popup"));
        });
        auto& unlocks = _BaseBehaviour::BattleData()->dictShipUnlockCondition;
        // Has to follow scene.Load(), which creates the battle record's owner, and come before
        // Init(). Each ship starts with a fresh unlock record, so its build count is 0.
        for (int32_t id : {4, 5, 6}) unlocks.insert_or_assign(id, std::make_shared<PlayerShipUnlockData>());
        world.Step(1.0 / 60);
        view->Init();
    }
    // Returns the controller's own record, so an edit here is what the next build spends. `owner`
    // is null until Load() has run.
    ShipBuildingMaterialData& Materials() { return owner->provisionSaveData->materialBuildShip; }
    // Overwrites the four amounts and does not add to them, so a second call starts from known
    // values.
    static void Give(ShipBuildingMaterialData& m, int32_t wood, int32_t steel, int32_t copper, int32_t aluminum) {
        m.wood = wood;
        m.steel = steel;
        m.copper = copper;
        m.aluminum = aluminum;
    }
    // The order is wood, steel, copper, aluminum, as in Recipe(), so Texts()[2] is copper.
    std::vector<std::string> Texts() const {
        return {view->txtWood->text, view->txtSteel->text, view->txtCopper->text, view->txtAluminum->text};
    }
    int32_t Selected() const { return view->dataBuild().id; }
    bool BuildShown() const { return view->btnBuild->node()->activeSelf(); }

    // Declared before `log`, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    engine::World world;
    LogCapture log{world};
    GameScene scene;
    std::shared_ptr<ProvisionConfig> table = std::make_shared<ProvisionConfig>();
    ProvisionController* owner = nullptr;
    PopupClaimBuildShip* claim = nullptr;
    BuildShipProvision* view = nullptr;
};

}  // namespace

TEST_F(ShipBuilding, TheArrowsSkipOwnedShipsAndStopAtTheEnds) {
    Load();
    _BaseBehaviour::BattleData()->dictPlayerShip.insert_or_assign(5, std::make_shared<ShipExpData>(1, 0));
    view->SetData();
    ASSERT_EQ(Selected(), 4) << "the first ship not owned";
    EXPECT_FALSE(view->listItem[1]->node()->activeSelf()) << "an owned ship leaves the carousel";
    // Hiding ship 5's cell leaves it in the parent, so the count stays at 3 + 2 = 5. The leading
    // spacer is told apart by its id of -1.
    EXPECT_EQ(view->listItem[0]->node()->parent()->children().size(), 5u) << "three cells and two spacers";
    EXPECT_EQ(view->listItem[0]->node()->parent()->children().front()->GetComponent<ItemShipBuild>()->id, -1);

    struct Case {
        bool next;
        int32_t selected;
    };
    // Starting on ship 4: previous has nowhere to go and stays at 4, next jumps over the owned
    // ship 5 to 6, next again stays at 6, and previous jumps back over 5 to 4.
    for (const Case& c : {Case{false, 4}, Case{true, 6}, Case{true, 6}, Case{false, 4}}) {
        if (c.next) view->btnR->onClick.Invoke(); else view->btnL->onClick.Invoke();
        EXPECT_EQ(Selected(), c.selected) << (c.next ? "next" : "previous");
    }
    EXPECT_EQ(view->txtDescription->text, "Four's salvo");
}

TEST_F(ShipBuilding, TextsAreRedWhileShortAndTheBuildButtonNeedsEveryMaterial) {
    Load();
    Give(Materials(), 10, 20, 30, 40);
    view->SetData();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<color=#BBFF2B>10</color>/10", "<color=#BBFF2B>20</color>/20",
                                                 "<color=#BBFF2B>30</color>/30", "<color=#BBFF2B>40</color>/40"}));
    EXPECT_TRUE(BuildShown()) << "exactly the needed amounts";

    // Copper alone is one short, 29 of 30, which is enough to turn its text red and hide the
    // button.
    Give(Materials(), 10, 20, 29, 40);
    view->SetData();
    EXPECT_EQ(Texts()[2], "<color=#FF333F>29</color>/30");
    EXPECT_FALSE(BuildShown());
    // Calls the controller directly, since the hidden button offers no way in: the refusal must
    // not depend on the view.
    EXPECT_FALSE(owner->BuildShip(table->shipBuildings[0])) << "a short build is refused";
    EXPECT_EQ(Materials().wood, 10) << "nothing spent";
    EXPECT_FALSE(_BaseBehaviour::BattleData()->dictPlayerShip.contains(4));
    EXPECT_EQ(_BaseBehaviour::BattleData()->GetShipUnlockCondition(4)->amount, 0) << "nothing granted";
}

TEST_F(ShipBuilding, ATwoBuildShipOpensTheClaimEachTimeAndTheLastBuildLocksTheView) {
    Load();
    _BaseBehaviour::BattleData()->dictPlayerShip.insert_or_assign(4, std::make_shared<ShipExpData>(1, 0));
    _BaseBehaviour::BattleData()->dictPlayerShip.insert_or_assign(5, std::make_shared<ShipExpData>(1, 0));
    // Ship 6 costs 5 of each material, so two builds take wood from 12 to 7 to 2 and the others
    // from 10 to 5 to 0.
    Give(Materials(), 12, 10, 10, 10);
    view->SetData();
    ASSERT_EQ(Selected(), 6);

    view->btnBuild->onClick.Invoke();
    EXPECT_TRUE(claim->IsShow()) << "the claim popup after the first build";
    EXPECT_FALSE(_BaseBehaviour::BattleData()->dictPlayerShip.contains(6)) << "one of two units";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<color=#BBFF2B>7</color>/5", "<color=#BBFF2B>5</color>/5",
                                                 "<color=#BBFF2B>5</color>/5", "<color=#BBFF2B>5</color>/5"}));
    // Closed by hand, so that the IsShow() check after the second press proves that this press
    // opened it again.
    claim->Hide();

    view->btnBuild->onClick.Invoke();
    EXPECT_TRUE(claim->IsShow()) << "and after the second";
    EXPECT_TRUE(_BaseBehaviour::BattleData()->dictPlayerShip.contains(6));
    EXPECT_FALSE(view->groupObj->activeSelf()) << "every ship is built: the locked look";
    EXPECT_TRUE(view->groupLockObj->activeSelf());
    EXPECT_TRUE(view->listItem[0]->node()->activeSelf()) << "the first ship shows again";
    EXPECT_EQ(view->listItem[0]->icon->color.r, 0.0f) << "painted black";
    EXPECT_EQ(Selected(), 4);

    // One save holds both sides of the build: the spent materials and the owned ship.
    scene.data->SaveData();
    auto provisions = Stored<ProvisionSaveData>(*scene.services, ProvisionController::PROVISION_DATA_SECRET);
    auto battle = Stored<BattleSaveData>(*scene.services, std::string(BattleSaveData::BATTLE_DATA_SECRET));
    ASSERT_NE(provisions, nullptr);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(provisions->materialBuildShip.wood, 2);
    EXPECT_EQ(provisions->materialBuildShip.aluminum, 0);
    EXPECT_TRUE(battle->dictPlayerShip.contains(6));
}

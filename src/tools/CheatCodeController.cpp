/*
 * Fills the developer cheat panel with commands and steps the level from the arrow keys. At start
 * the panel is looked up once, its rows are registered and two listeners are attached, one for
 * opening and one for state changes. A row's callback runs later, when the panel calls it: it
 * reads its own input, then changes a save record, calls a controller or raises a game event. The
 * small parsing and lookup helpers throw instead of returning a fallback, so a callback should
 * call them before it changes anything.
 */
#include "tools/CheatCodeController.h"
#if defined(TIDEWAR_DEV_TOOLS)

#include <charconv>
#include <regex>
#include <stdexcept>

#include "battle/EntityController.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Input.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/mastery/MasterySaveData.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/research/ResearchSaveData.h"
#include "features/traits/TraitSaveData.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/LoseType.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveController.h"
#include "services/IAPController.h"
#include "services/IapPackages.h"
#include "services/ModuleController.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/events/OpenCheat.h"
#include "services/events/UnlockCheat.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "tools/CheatCode.h"
#include "tools/ShowFPS.h"
#include "ui/UIGroup.h"

namespace Drovik {
namespace {

// Indexed directly with a bool for the button captions, so the text for false has to stay first.
const char* TRUE_FALSE[] = {"False", "True"};

// The row's first input as a whole number; a text that is not one stops the row.
int32_t Int(const CheatCodeParam& row) {
    // `at(0)` throws for a row registered without an input, so this helper belongs to rows that
    // have one.
    const std::string& text = row.inputParams.at(0).value;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "3000000000" sets the error because it overflows int32_t, while "12x"
    // parses as 12 without an error but stops before the end. An empty text, a leading space and a
    // leading plus are refused too; "-5" is accepted.
    if (error != std::errc() || at != end) throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}

// The row's first input as a big number in the suffix form ("1.5A").
BigInteger Big(const CheatCodeParam& row) {
    // Compiled once, on first use. "10", " 1.5A " and "100D" match; "-5", "1.5a" and "1.5ABC" do
    // not, so a negative amount cannot come through here.
    static const std::regex FORM(R"(\s*[0-9]+(\.[0-9]+)?[A-Z]{0,2}\s*)");
    const std::string& text = row.inputParams.at(0).value;
    if (!std::regex_match(text, FORM)) throw std::invalid_argument("\"" + text + "\" is not a number like 1.5A");
    return NumberHelper::ToBigInt(text);
}

void NewGame() { EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME); }

// Writes the level before raising the event, so listeners read the new number. Values below 1
// become 1: stepping back from level 1 asks for 0, stores 1 and starts that level again.
void SetLevel(int32_t level) {
    _BaseBehaviour::PlayerData()->level = std::max(1, level);
    NewGame();
}

// Turns a pointer that may be null into a reference, or throws with `what` in the message, as in
// "the battle is not in the scene". Rows use it for objects that exist only at certain times.
template <class Owner>
Owner& Need(Owner* owner, const char* what) {
    if (!owner) throw std::runtime_error(std::string(what) + " is not in the scene");
    return *owner;
}

}  // namespace

// Without a panel nothing is set up here, yet the arrow keys go on working because BehaviourUpdate
// does not use the panel.
void CheatCodeController::BehaviourStart() {
    CheatCode* cheat = ModuleController::cheatCode();
    if (!cheat) return;
    cheat->positionActivate = TopLeft;
    cheat->topOffset = 0;
    ShowFPS::topOffset = 0;
    // Default input texts such as the current level are read during this call, so the player and
    // research records must be available by now.
    RegisterRows(*cheat);
    cheat->onCheatCodeOpen.AddListener([cheat] {
        // Fresh rows with the current values every time the panel opens.
        auto json = std::make_shared<_DrovikModules::JsonTextModule>();
        // The three callbacks write the record as JSON, read edited text back and raise the event
        // for the changed flags. The first two share one JSON module through the captured
        // shared_ptr, which keeps it alive after this listener returns.
        cheat->AddCheatCodeFromObject(
            "Game", [json] { return json->ToJson(*Pool::Get<Drovik::Game>()); },
            [json](const std::string& text) {
                // The whole text is parsed before anything is assigned, so unreadable text returns
                // false and leaves the record as it was. The assignment copies into the pooled
                // object, so code holding that same object sees the new values.
                auto read = json->FromJson<Drovik::Game>(text);
                if (!read) return false;
                *Pool::Get<Drovik::Game>() = *read;
                return true;
            },
            [] { EventController::RaiseEvent(EventName::GAMEPLAY_APPLY_AB_TEST); });
    });
    cheat->onCheatCodeStateChange.AddListener([cheat] {
        ServicesController* services = Services();
        if (!services) return;
        // Just these two states send an event; a change to another state sends nothing.
        if (cheat->showCheatCodeState() == ShowCheatCodeState::ShowCheatCode) services->PushEvent(UnlockCheat());
        else if (cheat->showCheatCodeState() == ShowCheatCodeState::ShowPasswordInput) services->PushEvent(OpenCheat());
    });
}

void CheatCodeController::BehaviourUpdate(float) {
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
        GamePlayGroup* group = GamePlay();
        // After a win the level number is left alone and the event is simply raised again. In the
        // other case, including when there is no battle group, the level goes up by one.
        if (group && group->IsWin()) NewGame();
        else SetLevel(PlayerData()->level + 1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
        SetLevel(PlayerData()->level - 1);
    }
}

// The callbacks run after this function has returned, so what they need is captured by value or
// fetched anew on each press. The panel pointer is a plain one: the panel has to outlive its rows.
void CheatCodeController::RegisterRows(CheatCode& cheat) {
    CheatCode* panel = &cheat;
    cheat.AddCheatCodeButton("RESET Player Data!!!!!", [panel](CheatCodeParam&) { panel->ResetPlayerData(); });
    cheat.AddCheatCodeButton("RESET Player Data but same AB test",
                             [panel](CheatCodeParam&) { panel->ResetPlayerDataWithoutChangeAb(); });
    // The level shown is the one at registration. Typing 0 or -3 ends at level 1, through the
    // lower bound in SetLevel.
    cheat.AddCheatCodeButtonWithInput("Set Level", [](CheatCodeParam& row) { SetLevel(Int(row)); },
                                      {InputParam{"", std::to_string(PlayerData()->level)}});
    cheat.AddCheatCodeButtonWithInput(
        "Set Area",
        [](CheatCodeParam& row) {
            // Parsed before the write, so a text that is not a whole number leaves the stored
            // value unchanged and raises no event.
            const int32_t area = Int(row);
            ResearchData()->salvageLevel = area;
            EventController::RaiseEvent(EventName::EVENTRNS_NEW_GAME);
        },
        {InputParam{"", std::to_string(ResearchData()->salvageLevel)}});
    cheat.AddCheatCodeButtonWithInput(
        "Add Damge",
        [](CheatCodeParam& row) {
            // Called for its check alone and the result is dropped: the record keeps the typed
            // text itself, so "100D" is stored as "100D". Without this call an unreadable text
            // would reach the record.
            Big(row);
            Game()->DmgBonus = row.inputParams[0].value;
            EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
        },
        {InputParam{"", "100D"}});
    cheat.AddCheatCodeButton("Set take no dmg", [](CheatCodeParam&) {
        // Two separate lookups, as a battle can exist without its main ship. The flag is set, not
        // toggled, so a second press changes nothing.
        GamePlayGroup& group = Need(GamePlay(), "the battle");
        Need(group.ship.get(), "the main ship").isInvincible = true;
    });
    cheat.AddCheatCodeButton("Unlock all ship", [](CheatCodeParam&) {
        auto config = Config();
        // Each link is tested before the next is followed, so a missing config, data config or
        // table ends in the same "no ship table" error.
        auto table = config && config->dataConfig ? config->dataConfig->playerShipConfig : nullptr;
        if (!table) throw std::runtime_error("no ship table");
        // Every ship is unlocked with the amount from its own table entry, so a ship added to the
        // table is covered without a change here.
        for (const PlayerShipData& ship : table->shipData) BattleData()->UnlockShip(ship.id, ship.unlockData.amount);
    });
    cheat.AddCheatCodeButton("Win Expedition", [](CheatCodeParam&) {
        // Two refusals with different messages: no wave controller at all, or one that is not
        // running an expedition.
        if (!Need(Wave(), "the wave controller").isExpedition) throw std::runtime_error("no expedition is running");
        EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_WIN);
    });
    cheat.AddCheatCodeButton("Unlock Siege & Trait", [](CheatCodeParam& row) {
        // Flips the flag first, because the menu refresh and the caption after it both depend on
        // the new value. With no UI the flag and caption still change.
        Game()->isUnlockSiegeTrait = !Game()->isUnlockSiegeTrait;
        if (UIGroup* ui = UI()) ui->UpdateLockMenu();
        row.buttonText = std::string("Unlock Siege & Trait: ") + TRUE_FALSE[Game()->isUnlockSiegeTrait];
    });
    cheat.AddCheatCodeButtonWithInput("Add Vip Progress", [](CheatCodeParam& row) { BattleData()->AddAdsVip(Int(row)); },
                                      {InputParam{"", "10"}});
    cheat.AddCheatCodeButtonWithInput("Set Spin Reward", [](CheatCodeParam& row) { Game()->spinCheatReward = Int(row); },
                                      {InputParam{"", "0"}});
    cheat.AddCheatCodeButtonWithInput("Unlock Weapon", [](CheatCodeParam& row) { BattleData()->AddWeaponItem(Int(row), 1); },
                                      {InputParam{"", "1"}});
    cheat.AddCheatCodeButtonWithInput("Unlock Armor", [](CheatCodeParam& row) { BattleData()->AddArmorItem(Int(row), 1); },
                                      {InputParam{"", "1"}});
    cheat.AddCheatCodeButtonWithInput("Unlock Aircraft",
                                      [](CheatCodeParam& row) { BattleData()->AddAircraftItem(Int(row), 1); },
                                      {InputParam{"", "1"}});
    // Rows whose record takes a big number use Big and accept suffixes such as "10A"; those that
    // take an int32_t use Int, which refuses a suffix.
    cheat.AddCheatCodeButtonWithInput("Add Shell", [](CheatCodeParam& row) { accessoriesData()->AddShell(Big(row)); },
                                      {InputParam{"", "10"}});
    cheat.AddCheatCodeButtonWithInput(
        "Add Provision Mat",
        [](CheatCodeParam& row) {
            // Read once up front, so all four materials get the same amount, or none changes when
            // the text is refused.
            const int32_t amount = Int(row);
            ShipBuildingMaterialData& materials = ProvisionData()->materialBuildShip;
            materials.AddSteel(amount);
            materials.AddWood(amount);
            materials.AddCopper(amount);
            materials.AddAluminum(amount);
        },
        {InputParam{"", "10"}});
    cheat.AddCheatCodeButton("Clear Ammunition Owned", [](CheatCodeParam&) {
        TapData()->AmmunitionOwned.clear();
        // Popups are hidden after the list is emptied; a missing UI skips this step alone.
        if (UIGroup* ui = UI()) ui->HideAllPopup();
    });
    cheat.AddCheatCodeButtonWithInput("Add Sphere", [](CheatCodeParam& row) { TapData()->AddGem(Big(row)); },
                                      {InputParam{"", "100"}});
    cheat.AddCheatCodeButtonWithInput("Add Bullet", [](CheatCodeParam& row) { TapData()->AddBullet(Int(row)); },
                                      {InputParam{"", "100"}});
    cheat.AddCheatCodeButtonWithInput("Add Money Provision",
                                      [](CheatCodeParam& row) { ProvisionData()->AddMoney(Int(row)); },
                                      {InputParam{"", "10"}});
    cheat.AddCheatCodeButton("Reset Fund", [](CheatCodeParam&) { ProvisionData()->isHaveFreeMoneyDaily = true; });
    cheat.AddCheatCodeButtonWithInput("Add Trait Point", [](CheatCodeParam& row) { TraitData()->AddPoint(Int(row)); },
                                      {InputParam{"", "10"}});
    cheat.AddCheatCodeButtonWithInput("Add Point", [](CheatCodeParam& row) { MasteryData()->AddPoint(-Int(row)); },
                                      {InputParam{"", "10"}});
    cheat.AddCheatCodeButtonWithInput(
        "Add Ads Count Blessing",
        [](CheatCodeParam& row) {
            const int32_t amount = Int(row);
            // Has to be a reference: the additions go into the record itself, and a copy would
            // lose them. With 10 typed, counts of 3, 0 and 5 become 13, 10 and 15.
            BlessingSaveData& blessings = BattleData()->blessingSave;
            blessings.premiumAmmoCountAds += amount;
            blessings.fastReloadCountAds += amount;
            blessings.militaryFundingCountAds += amount;
        },
        {InputParam{"", "10"}});
    const std::pair<const char*, SalvageToolType> tools[] = {
        {"Add Hook", SalvageToolType::Hook}, {"Add Net", SalvageToolType::Nest}, {"Add Vacuum", SalvageToolType::Vacuum}};
    // `tool` is captured by value, which gives each row its own type; the loop variable is gone by
    // the time a row is pressed.
    for (auto [text, tool] : tools)
        cheat.AddCheatCodeButtonWithInput(
            text, [tool](CheatCodeParam& row) { ResearchData()->AddSalvageTool(tool, Int(row), false); },
            {InputParam{"", "10"}});
    cheat.AddCheatCodeButtonWithInput("Add Gold", [](CheatCodeParam& row) { PlayerData()->AddGold(Big(row)); },
                                      {InputParam{"", "10A"}});
    cheat.AddCheatCodeButtonWithInput("Add Gold Research", [](CheatCodeParam& row) { ResearchData()->AddGold(Big(row)); },
                                      {InputParam{"", "10A"}});
    cheat.AddCheatCodeButtonWithInput("Add Crystal", [](CheatCodeParam& row) { BattleData()->AddCrystal(Int(row)); },
                                      {InputParam{"", "1000"}});
    cheat.AddCheatCodeButtonWithInput("Add Gem", [](CheatCodeParam& row) { PlayerData()->AddGem(Int(row)); },
                                      {InputParam{"", "1000"}});
    cheat.AddCheatCodeButton("Reset Expedition Keys", [](CheatCodeParam&) { BattleData()->ResetKeyExpedition(); });
    cheat.AddCheatCodeButton("Reset Blessing Time", [](CheatCodeParam&) {
        for (BlessingType type : {BlessingType::MilitaryFunding, BlessingType::PremiumAmmo, BlessingType::FastReload})
            BattleData()->ResetBlessingActiveData(type);
    });
    cheat.AddCheatCodeButton("Set LEVEL_WIN", [](CheatCodeParam&) {
        // Ends the battle by a direct call, so a battle must exist, whereas the lose row below
        // raises an event and makes no such check.
        Need(GamePlay(), "the battle").SetGameOver(true, 0, EventParam());
    });
    cheat.AddCheatCodeButton("Set LEVEL_LOSE", [](CheatCodeParam&) {
        // The callback has no `this`, so the controller passed as the event's sender is looked up.
        // The lose reason travels as a plain integer.
        EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE,
                                    EventParam(Controllers::Get<CheatCodeController>(), static_cast<int32_t>(LoseType::Dead)));
    });
    cheat.AddCheatCodeButton("Toggle NoAds", [](CheatCodeParam& row) {
        ServicesController& services = Need(Services(), "the services hub");
        auto record = Pool::Get<ServiceData>();
        // Must come before the next two statements: they read `isNoAds` back from the record, so
        // the reward flag and the caption follow the state this call leaves behind.
        services.ActiveNoAds(!record->isNoAds);
        record->isNoAdsReward = record->isNoAds;
        row.buttonText = std::string("NoAds: ") + TRUE_FALSE[record->isNoAds];
    });
    std::vector<std::string> packs;
    // The chosen value is cast straight to IapPackages, so these names must keep the enum's order
    // from 0: "None" is 0, "NoAds" is 3. A name inserted in the middle shifts all those after it.
    for (const char* name : {"None", "CaptainPack", "VillainPack", "NoAds", "AutoReinforcement", "GemBundle", "GemStack",
                             "GemPile", "GemPot", "GemBox", "GemWarehouse", "LegendaryPack", "MythicPack", "LimitPack1",
                             "LimitPack2", "LimitPack3", "LimitPack4", "AmmunitionSupply", "AmmunitionPremium"})
        packs.emplace_back(name);
    cheat.AddCheatCodeButtonWithDropdown(
        "Fake buy IAP ",
        [](CheatCodeParam& row) {
            IAPController& iap = Need(Controllers::Get<IAPController>(), "the purchase controller");
            // Goes directly to the success handler; no store purchase is started here.
            iap.PurchaseProductSuccess(IAPController::GetProductId(static_cast<IapPackages>(row.dropdownParam.value)), false);
        },
        std::move(packs), 0);
}

}  // namespace Drovik

#endif

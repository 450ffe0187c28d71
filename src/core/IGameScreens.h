#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Vector3.h"

namespace engine {
class Node;
}

namespace Drovik {

class AmmunitionItem;
class BigInteger;
class QuestData;
class ResearchNodeData;
struct ItemSummonData;
enum class RewardType : int32_t;
enum class SummonType : int32_t;

/// What gameplay and services ask of the screens, so that they name no screen: the screens sit
/// above them. Reached through `_BaseBehaviour::Screens()`. Each call does nothing (answers
/// nullptr or false) while the screen it needs is not in the scene.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    // --- the music filter ---
    /// Whether a registered screen that muffles the music is active in the scene.
    virtual bool IsAmbientScreenOpen() const = 0;

    /// The UI root's object, where rewards fly when no counter is named; nullptr without one.
    virtual engine::Node* UiRoot() = 0;

    // --- rewards ---
    /// `UIGroup::RewardCollect` flying to `transTo`; false, crediting nothing, without the UI root.
    virtual bool RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 pos,
                               engine::Node* transTo) = 0;

    // --- the HUD ---
    /// The boss bar of the HUD at `value` of `maxValue`.
    virtual void SetBossHp(const BigInteger& value, const BigInteger& maxValue) = 0;
    /// The day's spin and quest dots.
    virtual void RefreshDailyDots() = 0;
    /// The expedition popup redrawn after a hit on the siege target, with its effect.
    virtual void SiegeHit() = 0;

    // --- quests ---
    virtual void SetupQuest(const QuestData* quest) = 0;
    virtual void UpdateProgressQuest(int32_t progress) = 0;
    virtual void UpdateReinforcement() = 0;
    /// The bottom menu's tab gates.
    virtual void UpdateLockMenu() = 0;
    /// The daily quests' popup and HUD dot.
    virtual void RefreshDailyQuests() = 0;

    // --- progression ---
    /// The crate popup for a tapped crate; false when there is none.
    virtual bool OpenCrate(RewardType type, engine::Node* tapped) = 0;
    virtual void ShowResearchComplete(const ResearchNodeData& node) = 0;
    virtual void ShowSalvageClear() = 0;
    /// The salvage HUD's tool buttons.
    virtual void UpdateSalvageButtons() = 0;

    // --- summons ---
    virtual void ShowSummonInfo(SummonType type) = 0;
    virtual void ShowSummonResult(std::vector<ItemSummonData> items, SummonType type) = 0;
    virtual void ShowSummonPanel() = 0;

    // --- offers ---
    virtual void ShowCaptainPack() = 0;
    virtual void ShowVillainPack() = 0;
    virtual void ShowSuggestPack() = 0;

    // --- the shop and its purchases ---
    /// The waiting overlay from a purchase request until the store answers.
    virtual void ShowLoading(bool isShow) = 0;
    /// The special shop panel's gem or gold counter, where bought goods fly to.
    virtual engine::Node* ShopSpecialCounter(bool isGem) = 0;
    /// The currency shop panel's gem counter.
    virtual engine::Node* ShopCurrencyGemCounter() = 0;
    virtual void RefreshShopSpecial() = 0;
    virtual void RefreshWarships() = 0;
    virtual void RefreshSummonPanel() = 0;
    virtual void ShowClaimShip(int32_t ship) = 0;
    /// The first-purchase offer, unless it is open or the player has it already.
    virtual void OfferFirstPurchase() = 0;
    /// The HUD's pack button goes and the pack's popup hides.
    virtual void CaptainPackBought() = 0;
    /// The villain pack's popup hides when it is open.
    virtual void HideVillainPack() = 0;

    // --- the tap attack ---
    virtual void ShowSummonedAmmunition(std::vector<std::shared_ptr<AmmunitionItem>> items) = 0;
    /// The HUD's energy bar: redrawn, tap feedback, draining.
    virtual void UpdateEnergyBar() = 0;
    virtual void TapEnergyBar() = 0;
    virtual void DecreaseEnergyBar() = 0;
};

}  // namespace Drovik

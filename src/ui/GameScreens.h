/*
 * Gives code that knows only `IGameScreens` a way to drive the interface: rewards, boss health,
 * quests, summons, shop, offers and the energy bar. The class declares no fields, so it keeps
 * nothing of its own from one call to the next. Commands return nothing, while calls whose caller
 * needs an answer give back a bool or a node.
 */
#pragma once
#include "core/IGameScreens.h"

namespace Drovik {

/// The screens' side of `IGameScreens`: each call finds its screen where the caller found it
/// before (through the UI root, or the screen's own registration) and does what it did.
class GameScreens final : public IGameScreens {
public:
    bool IsAmbientScreenOpen() const override;
    engine::Node* UiRoot() override;
    bool RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 pos, engine::Node* transTo) override;
    void SetBossHp(const BigInteger& value, const BigInteger& maxValue) override;
    void RefreshDailyDots() override;
    void SiegeHit() override;
    void SetupQuest(const QuestData* quest) override;
    void UpdateProgressQuest(int32_t progress) override;
    void UpdateReinforcement() override;
    void UpdateLockMenu() override;
    void RefreshDailyQuests() override;
    bool OpenCrate(RewardType type, engine::Node* tapped) override;
    void ShowResearchComplete(const ResearchNodeData& node) override;
    void ShowSalvageClear() override;
    void UpdateSalvageButtons() override;
    void ShowSummonInfo(SummonType type) override;
    // The list is taken by value, so changes made to it here never reach the caller's own vector.
    void ShowSummonResult(std::vector<ItemSummonData> items, SummonType type) override;
    void ShowSummonPanel() override;
    void ShowCaptainPack() override;
    void ShowVillainPack() override;
    void ShowSuggestPack() override;
    void ShowLoading(bool isShow) override;
    engine::Node* ShopSpecialCounter(bool isGem) override;
    engine::Node* ShopCurrencyGemCounter() override;
    void RefreshShopSpecial() override;
    void RefreshWarships() override;
    void RefreshSummonPanel() override;
    void ShowClaimShip(int32_t ship) override;
    void OfferFirstPurchase() override;
    void CaptainPackBought() override;
    void HideVillainPack() override;
    // Copying this vector copies only the shared pointers: the items themselves remain the same
    // objects the caller holds.
    void ShowSummonedAmmunition(std::vector<std::shared_ptr<AmmunitionItem>> items) override;
    void UpdateEnergyBar() override;
    void TapEnergyBar() override;
    void DecreaseEnergyBar() override;
};

}  // namespace Drovik

#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/ProvisionSaveData.h"

namespace Drovik {

/// Owns the provisions record, publishes the provisions table and rolls the day's market.
class ProvisionController : public FeatureController<ProvisionController>,
                            public IEventAwake,
                            public IEventStart {
public:
    static constexpr const char* PROVISION_DATA_SECRET = "PROVISION_DATA_SECRET";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<ProvisionSaveData> provisionSaveData;
    /// The table, set in the scene.
    std::shared_ptr<ProvisionConfig> provisionConfig;

    explicit ProvisionController(std::shared_ptr<ProvisionConfig> config = nullptr)
        : provisionConfig(std::move(config)) {}

    /// Loads and publishes the record, registers it for autosave, and publishes the table.
    void BehaviourAwake() override;
    /// Rolls the market when the record has no offers yet.
    void BehaviourStart() override { InitMarket(); }

    /// Empties the market and adds one unsold offer per market slot of the table, in slot
    /// order; no event. A slot without candidates gets none (logged).
    void CreateMarketItems();
    /// `CreateMarketItems` when there are no offers.
    void InitMarket();

    /// The daily fund for the number of owned player ships; 0 without a fund row.
    int32_t GetMoneyDaily() const;
    /// The fund row for the number of owned player ships; none for an empty table.
    std::optional<ProvisionDailyMoney> GetMoneyDailyData() const;
    /// Today's fund can be claimed: not claimed yet and the money below the cap (a claim may
    /// carry the money past it).
    bool CanClaimMoneyDaily() const;
    /// Claims today's fund: marks it claimed and adds the money, in one step. False, and
    /// nothing changes, when `CanClaimMoneyDaily` does not hold.
    bool ClaimMoneyDaily();
    /// Buys the offer of that slot (`ProvisionSaveData::BuyItem`); the market cell grants it.
    bool OnBuyItem(int32_t slot);
    /// All four materials of the recipe are owned.
    bool HasMaterials(const ShipBuildingData& recipe) const;
    /// Builds the recipe's ship: one unit of unlock progress and the materials spent, in one
    /// step. False, and nothing changes, when a material falls short.
    bool BuildShip(const ShipBuildingData& recipe);
};

}  // namespace Drovik

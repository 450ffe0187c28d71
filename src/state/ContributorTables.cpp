/*
 * Looks up configuration tables by pointer to member: each public method names a field and a
 * label, and FromData or FromGame fetches the root configuration, reads the field and hands it to
 * Reported. A missing root, a missing dataConfig and an empty field all end as the same null
 * answer with a report. No table pointer is cached here, so each call reads the field afresh.
 */
#include "state/ContributorTables.h"

#include <memory>
#include <string>

#include "core/_BaseBehaviour.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/research/ResearchConfig.h"
#include "features/traits/TraitConfig.h"
#include "modes/TapDamgeConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

template <class T>
const T* Reported(const std::shared_ptr<T>& table, const char* name) {
    // The text varies only with the name, so repeated misses of one table repeat the same message.
    // The null still goes back to the caller, which must test it.
    if (!table) MissingRowLog::Report(std::string("Stat contributors: no ") + name + " table; it adds nothing");
    return table.get();
}

// The registry lives in `Pool` for the whole run, so its tables outlive the call.
template <class T>
const T* FromData(std::shared_ptr<T> DataConfig::*field, const char* name) {
    std::shared_ptr<const GameConfig> config = _BaseBehaviour::Config();
    // An empty handle for the conditional below to choose, so a missing root takes the same
    // reported path as an empty field.
    static const std::shared_ptr<T> NONE;
    return Reported(config && config->dataConfig ? (*config->dataConfig).*field : NONE, name);
}

template <class T>
const T* FromGame(std::shared_ptr<T> GameConfig::*field, const char* name) {
    std::shared_ptr<const GameConfig> config = _BaseBehaviour::Config();
    static const std::shared_ptr<T> NONE;
    return Reported(config ? (*config).*field : NONE, name);
}

}  // namespace

const PlayerShipConfig* ContributorTables::PlayerShips() {
    return FromData(&DataConfig::playerShipConfig, "player ship");
}

const ResearchConfig* ContributorTables::Research() { return FromData(&DataConfig::researchConfig, "research"); }

const TraitConfig* ContributorTables::Traits() { return FromData(&DataConfig::traitConfig, "trait"); }

const GearConfig* ContributorTables::Gear() { return FromData(&DataConfig::gearConfig, "gear"); }

const AccessoriesConfig* ContributorTables::Accessories() {
    return FromData(&DataConfig::accessoriesConfig, "accessories");
}

const BlessingConfig* ContributorTables::Blessings() { return FromData(&DataConfig::blessingConfig, "blessing"); }

const VipAdsConfig* ContributorTables::VipAds() { return FromData(&DataConfig::vipAdsConfig, "ads-VIP"); }

// This table and the ammunition one hang directly off GameConfig, so they can be found even when
// dataConfig is null.
const MergeShipConfig* ContributorTables::MergeShips() {
    return FromGame(&GameConfig::mergeShipConfig, "merge ship");
}

const TapDamgeConfig* ContributorTables::Ammunition() {
    return FromGame(&GameConfig::tapDamgeConfig, "ammunition");
}

}  // namespace Drovik

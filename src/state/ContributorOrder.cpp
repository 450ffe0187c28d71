/*
 * Turns a contributor kind into a component on a node, through one switch that maps each
 * enumerator to a concrete class. The caller chooses both the node and the order of calls; nothing
 * here sorts or knows which aggregator a kind belongs to. The lists in the header supply that
 * order.
 */
#include "state/ContributorOrder.h"

#include "engine/Node.h"
#include "state/AccessoriesMultiply.h"
#include "state/AircraftMultiply.h"
#include "state/AmmunitionFleetMultiply.h"
#include "state/AmmunitionMultiplicative.h"
#include "state/AmmunitionMultiply.h"
#include "state/AmmunitionSum.h"
#include "state/BlessingMultiply.h"
#include "state/GearMultiply.h"
#include "state/LevelMultiply.h"
#include "state/LevelSum.h"
#include "state/MasteryFleetMultiply.h"
#include "state/MasteryMultiply.h"
#include "state/MasteryResourceMultiply.h"
#include "state/MasterySum.h"
#include "state/MergeShipMultiply.h"
#include "state/ResearchMultiply.h"
#include "state/SynergyMultiply.h"
#include "state/SynergySum.h"
#include "state/TraitFleetMultiply.h"
#include "state/TraitMultiply.h"
#include "state/TraitSum.h"
#include "state/VipsAdsMultiply.h"

namespace Drovik {

// Asks the node for a component on every call, without first looking for one of the same kind. A
// new kind needs its enumerator, a case here and a case in Name, and a place in a list that does
// not shift positions 4 to 7 of PLAYER_FACTORS.
engine::Component* ContributorOrder::Add(engine::Node& node, Kind kind) {
    switch (kind) {
        // The leading :: picks the class at global scope; the other cases find theirs by ordinary
        // lookup from inside Drovik.
        case Kind::LevelMultiply: return node.AddComponent<::LevelMultiply>();
        case Kind::ResearchMultiply: return node.AddComponent<ResearchMultiply>();
        case Kind::MasteryMultiply: return node.AddComponent<MasteryMultiply>();
        case Kind::AccessoriesMultiply: return node.AddComponent<AccessoriesMultiply>();
        case Kind::GearMultiply: return node.AddComponent<GearMultiply>();
        case Kind::BlessingMultiply: return node.AddComponent<BlessingMultiply>();
        case Kind::AmmunitionMultiplicative: return node.AddComponent<AmmunitionMultiplicative>();
        case Kind::TraitMultiply: return node.AddComponent<TraitMultiply>();
        case Kind::AircraftMultiply: return node.AddComponent<AircraftMultiply>();
        case Kind::MergeShipMultiply: return node.AddComponent<MergeShipMultiply>();
        case Kind::SynergyMultiply: return node.AddComponent<SynergyMultiply>();
        case Kind::VipsAdsMultiply: return node.AddComponent<VipsAdsMultiply>();
        case Kind::LevelSum: return node.AddComponent<LevelSum>();
        case Kind::MasterySum: return node.AddComponent<MasterySum>();
        case Kind::TraitSum: return node.AddComponent<TraitSum>();
        case Kind::SynergySum: return node.AddComponent<SynergySum>();
        case Kind::AmmunitionSum: return node.AddComponent<AmmunitionSum>();
        case Kind::MasteryFleetMultiply: return node.AddComponent<MasteryFleetMultiply>();
        case Kind::TraitFleetMultiply: return node.AddComponent<TraitFleetMultiply>();
        case Kind::AmmunitionFleetMultiply: return node.AddComponent<AmmunitionFleetMultiply>();
        case Kind::MasteryResourceMultiply: return node.AddComponent<MasteryResourceMultiply>();
        case Kind::AmmunitionMultiply: return node.AddComponent<AmmunitionMultiply>();
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default label,
    // compilers can warn about an enumerator left without a case.
    return nullptr;
}

}  // namespace Drovik

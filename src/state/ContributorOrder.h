#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Drovik {

/// Where the stat contributors sit in the battle scene and in which order: the scene builder
/// adds them exactly so. Each is a component; order matters because every factor run
/// truncates after each step, and because the tap damage takes the factor contributors at
/// positions `TAP_DAMAGE_FIRST` to `TAP_DAMAGE_LAST` (counting from 0) of the player
/// aggregator.
///
/// The player's contributors go on the player aggregator's own object (not below it), in the
/// order of `PLAYER_FACTORS`, then `PLAYER_POINTS`: a timed buff adds its contributor to that
/// object while it runs, and it then comes after every fixed one, so the positions that feed
/// the tap damage never move. The fleet, resource and ammunition contributors go on the
/// fleet aggregator's, the resource aggregator's and the tap controller's objects.
class ContributorOrder {
public:
    enum class Kind {
        // Percent factors on the player's stats.
        LevelMultiply,
        ResearchMultiply,
        MasteryMultiply,
        AccessoriesMultiply,
        GearMultiply,
        BlessingMultiply,
        AmmunitionMultiplicative,
        TraitMultiply,
        AircraftMultiply,
        MergeShipMultiply,
        SynergyMultiply,
        VipsAdsMultiply,
        // Points added to the player's stats.
        LevelSum,
        MasterySum,
        TraitSum,
        SynergySum,
        AmmunitionSum,
        // The fleet's factors.
        MasteryFleetMultiply,
        TraitFleetMultiply,
        AmmunitionFleetMultiply,
        // The resources' factors.
        MasteryResourceMultiply,
        // The tap damage's factor.
        AmmunitionMultiply,
    };

    /// Positions 4 to 7 — the weapon, the premium-ammunition blessing, the equipped
    /// ammunition and the traits — are what the tap damage grows with.
    static constexpr std::array<Kind, 12> PLAYER_FACTORS = {
        Kind::LevelMultiply,       Kind::ResearchMultiply, Kind::MasteryMultiply,
        Kind::AccessoriesMultiply, Kind::GearMultiply,     Kind::BlessingMultiply,
        Kind::AmmunitionMultiplicative, Kind::TraitMultiply, Kind::AircraftMultiply,
        Kind::MergeShipMultiply,   Kind::SynergyMultiply,  Kind::VipsAdsMultiply,
    };
    static constexpr std::array<Kind, 5> PLAYER_POINTS = {
        Kind::LevelSum, Kind::MasterySum, Kind::TraitSum, Kind::SynergySum, Kind::AmmunitionSum,
    };
    static constexpr std::array<Kind, 3> FLEET = {
        Kind::MasteryFleetMultiply, Kind::TraitFleetMultiply, Kind::AmmunitionFleetMultiply,
    };
    static constexpr std::array<Kind, 1> RESOURCES = {Kind::MasteryResourceMultiply};
    static constexpr std::array<Kind, 1> AMMUNITION = {Kind::AmmunitionMultiply};

    static constexpr std::size_t TAP_DAMAGE_FIRST = 4;
    static constexpr std::size_t TAP_DAMAGE_LAST = 7;
    static_assert(PLAYER_FACTORS.size() > TAP_DAMAGE_LAST, "the tap damage needs eight factor contributors");

    /// Adds the contributor component of `kind` to `node` and answers it; the node owns it.
    static engine::Component* Add(engine::Node& node, Kind kind);

    /// The component class name of a kind.
    static constexpr std::string_view Name(Kind kind) {
        switch (kind) {
            case Kind::LevelMultiply: return "LevelMultiply";
            case Kind::ResearchMultiply: return "ResearchMultiply";
            case Kind::MasteryMultiply: return "MasteryMultiply";
            case Kind::AccessoriesMultiply: return "AccessoriesMultiply";
            case Kind::GearMultiply: return "GearMultiply";
            case Kind::BlessingMultiply: return "BlessingMultiply";
            case Kind::AmmunitionMultiplicative: return "AmmunitionMultiplicative";
            case Kind::TraitMultiply: return "TraitMultiply";
            case Kind::AircraftMultiply: return "AircraftMultiply";
            case Kind::MergeShipMultiply: return "MergeShipMultiply";
            case Kind::SynergyMultiply: return "SynergyMultiply";
            case Kind::VipsAdsMultiply: return "VipsAdsMultiply";
            case Kind::LevelSum: return "LevelSum";
            case Kind::MasterySum: return "MasterySum";
            case Kind::TraitSum: return "TraitSum";
            case Kind::SynergySum: return "SynergySum";
            case Kind::AmmunitionSum: return "AmmunitionSum";
            case Kind::MasteryFleetMultiply: return "MasteryFleetMultiply";
            case Kind::TraitFleetMultiply: return "TraitFleetMultiply";
            case Kind::AmmunitionFleetMultiply: return "AmmunitionFleetMultiply";
            case Kind::MasteryResourceMultiply: return "MasteryResourceMultiply";
            case Kind::AmmunitionMultiply: return "AmmunitionMultiply";
        }
        return "";
    }
};

}  // namespace Drovik

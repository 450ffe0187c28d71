#pragma once

namespace Drovik {

class AccessoriesConfig;
class BlessingConfig;
class GearConfig;
class MergeShipConfig;
class PlayerShipConfig;
class ResearchConfig;
class TapDamgeConfig;
class TraitConfig;
class VipAdsConfig;

/// The configuration tables the player-stat contributors read, from the registry in `Pool`.
/// A table the registry lacks answers nullptr and is reported once: its contributor then
/// answers its neutral value. The pointers stay valid while the registry holds its tables (the
/// whole run); do not keep them past the call.
class ContributorTables {
public:
    static const PlayerShipConfig* PlayerShips();
    static const ResearchConfig* Research();
    static const TraitConfig* Traits();
    static const GearConfig* Gear();
    static const AccessoriesConfig* Accessories();
    static const BlessingConfig* Blessings();
    static const VipAdsConfig* VipAds();
    static const MergeShipConfig* MergeShips();
    static const TapDamgeConfig* Ammunition();
};

}  // namespace Drovik

#pragma once
#include <string>

namespace Drovik {

/// The tags scene objects are marked and compared with.
struct Tags {
    /// The player's main ship and its side.
    static inline const std::string Player = "Player";
    /// Attackable enemies.
    static inline const std::string Enemy = "Enemy";
    /// Enemies that attack but cannot be targeted.
    static inline const std::string EnemyCantBeAttack = "EnemyCantBeAttack";
    /// The merge ships of the board.
    static inline const std::string MergeShip = "MergeShip";
    /// Decorative islands.
    static inline const std::string IsLand = "IsLand";
    /// Collectible items of the salvage mode.
    static inline const std::string ItemSalvage = "ItemSalvage";
};

}  // namespace Drovik

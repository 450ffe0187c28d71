#pragma once
#include <cstddef>
#include <cstdint>

namespace Drovik {

/// The rarity of gear, aircraft, accessories and ammunition; also the index into a summon odds
/// row. Stored as its integer.
enum class Grade : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    Exotic = 6,
};

/// How many grades there are: the longest odds row that names only grades.
inline constexpr size_t GRADE_COUNT = 7;
/// The members' names, in value order: how sheets and the odds list name them.
inline constexpr const char* GRADE_NAMES[GRADE_COUNT] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"};

}  // namespace Drovik

#pragma once
#include <cstdint>

/// An ability the player owns, by its index, with its level.
class OwnAbilityInfo {
public:
    OwnAbilityInfo() = default;
    explicit OwnAbilityInfo(int32_t index, bool isWatchAd = false) : AbilityIndex(index), isWatchAd(isWatchAd) {}
    int32_t AbilityIndex = 0;
    int32_t level = 1;
    bool isWatchAd = false;
};

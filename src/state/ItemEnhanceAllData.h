#pragma once
#include <cstdint>
#include <string>

namespace Drovik {

/// One item's result of an enhancement as far as its shards pay, for the report popup.
class ItemEnhanceAllData {
public:
    /// Sprite names: the item's picture and the square frame of its grade.
    std::string icon;
    std::string frame;
    int32_t prevLevel = 0;
    int32_t nextLevel = 0;
};

}  // namespace Drovik

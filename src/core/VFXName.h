/*
 * Gathers effect names as shared string constants; as inline statics they are one object each,
 * however many sources include the header.
 */
#pragma once
#include <string>

namespace Drovik {

/// Names of visual effects.
struct VFXName {
    static inline const std::string hitEnemyDie = "Hit enemy die";
    static inline const std::string hitWall = "Hit wall";
    static inline const std::string uiEffectUpgradeHero = "UI Effect Upgrade hero";
    static inline const std::string coinEffAnim = "CoinAnim";
    static inline const std::string textCoin = "TextCoin";
    static inline const std::string textDamage = "TextDamage";
};

}  // namespace Drovik

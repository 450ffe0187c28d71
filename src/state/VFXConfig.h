#pragma once
#include <string>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/SoundClipData.h"

namespace Drovik {

/// The effect templates and sound clips the effects service plays on its events.
class VFXConfig : public BaseConfig {
public:
    /// Clones of the damage-text template made ahead by `CreatePool`.
    static constexpr int DAMAGE_TEXT_POOL = 50;

    /// Where two ships merge ("MERGE_EFFECT").
    std::string mergeShipParticle;
    /// The floating damage text.
    std::string txtDamgeEffect;
    /// At the main ship on "ATK_UP_EFFECT" and "HP_UP_EFFECT".
    std::string effectAtkUp;
    std::string effectHpUp;
    /// On "MAIN_SHIP_DEAD".
    std::string effectMainShipDead;
    /// The purchase effect.
    std::string effectBuy;
    std::string effectBuyEnd;

    SoundClipData soundGem;       // "SOUND_GEM"
    SoundClipData soundButton;    // "SOUND_BTN_UPGRADE"
    SoundClipData soundGunMain;   // "SOUND_GUN_MAINSHIP"
    SoundClipData soundGunMerge;  // "SOUND_GUN_MERGESHIP"
    SoundClipData soundSummon;    // "SOUND_SUMMON"
    SoundClipData soundBoss;      // "SOUND_BOSSENCOUNTER"
    SoundClipData soundWin;       // "SOUND_WIN"
    SoundClipData soundLose;      // "SOUND_LOSE"
    /// Background music of the main and the salvage mode.
    SoundClipData soundMainBg;
    SoundClipData soundSalvageBg;

    /// Prepares the damage-text template's pool with 50 clones.
    void CreatePool();

    DROVIK_JSON_DECLARE(VFXConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik

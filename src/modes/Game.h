#pragma once
#include <cstdint>
#include <string>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The flag record of one run: feature switches and variants set by the A/B tests, the
/// interstitial gap, the running level's game-over flag and times, the background index and a
/// few values the cheat panel edits. Never saved. Reached through `Pool` (`_BaseBehaviour::Game`)
/// at every use: the A/B-test step replaces it with a fresh one, so nobody keeps it.
class Game : public IData {
public:
    /// While set, saving is skipped so a save reset is not overwritten by the running game.
    bool isDebugReset = false;
    int32_t emptyData = 0;
    int32_t abVersion = 0;
    /// Minimum real seconds between two end-of-level interstitials; the A/B-test step writes 30.
    float timeDelayFullAds = 0;
    /// Local calendar ticks (100 ns since year 1) when the running level started and ended.
    int64_t timeStartLevel = 0;
    int64_t timeEndLevel = 0;
    /// True from the moment the running level is decided until the next new game.
    bool isGameOver = false;
    int32_t BgIndex = 0;
    int32_t nodeInex = 0;
    bool isInTutorial = false;
    int32_t spinCheatReward = 0;
    bool isUnlockSiegeTrait = false;
    /// Percent applied to the player's attack speed.
    int32_t attackSpeedMultiply = 100;
    /// Flat attack bonus in the big-number suffix form.
    std::string DmgBonus = "0";
    bool isCanBoughtFirstPurchase = false;
    int32_t sfaVer = 2;
    int32_t tutorialVer = 1;
    // Feature switches: only the A/B-test handlers and the cheat panel write them.
    bool isHaveRnS = false;
    bool isHaveDailySpin = false;
    bool isHaveDailyQuest = false;
    bool isHaveAdsCooldown = false;
    bool isHaveUpGemFleet = false;
    bool isHaveTapDamge = false;
    bool isHaveSuggestNoads = false;
    bool isHaveNotification = false;
    bool isHaveSuggestIAP = false;

    /// Stamp the level's start or end with the local clock now.
    void SetTimeStartLevel();
    void SetTimeEndLevel();
    /// Whole seconds from the start to the end stamp, truncated toward zero (negative when the
    /// clock went back), clamped to the 32-bit range.
    int32_t TimeFinishLevel() const;

    // The developer panel's field editor edits it through this form.
    DROVIK_JSON_DECLARE(Game)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik

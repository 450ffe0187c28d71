#pragma once
#include <cstdint>
#include <string>

#include "core/BigInteger.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"

namespace Drovik {

/// The player's profile: currencies, level, guided-quest position, session counters, sound
/// settings and bought packs. Stored under "PlayerData" by the data controller, which loads it
/// in its wake step, publishes it in `Pool` and writes it first at every save; nothing here
/// saves. Most code reads and writes the fields directly (`_BaseBehaviour::PlayerData`).
class PlayerSecret : public IData {
public:
    /// Local calendar ticks (100 ns since year 1) of the save before the latest one.
    int64_t lastTickPlayTime = 0;
    /// Local calendar ticks of the latest save.
    int64_t startTickPlayTime = 0;
    /// The application version of the latest session; set at every load.
    std::string lastVersion;
    /// Loads of the record, that is sessions: 1 in the first one.
    int32_t session = 0;
    bool isNoAds = false;
    BigInteger gold = 0;
    BigInteger gem = 0;
    int32_t questId = 1;
    int32_t questProgress = 0;
    /// The main level being played; only grows.
    int32_t level = 1;
    /// The level of the latest play-level analytics event.
    int32_t levelTracking = 1;
    /// The last level whose first-play analytics event was sent.
    int32_t levelFirstTime = 0;
    int32_t countPlayLevel = 0;
    /// `session` when the current level was first started.
    int32_t sessionStartLevel = 0;
    int32_t dailyGemUpFleetAdsRemain = 3;
    /// Row of the next gem-paid fleet-size upgrade.
    int32_t upFleetCount = 1;
    int32_t numberClickFightBoss = 0;
    bool isHaveSound = true;
    bool isHaveMusic = true;
    bool isHaveHaptic = true;
    bool isBoughtCaptainPack = false;
    bool isBoughtVillainPack = false;
    bool isBoughtNoAds = false;
    bool isBoughtLegendaryPack = false;
    bool isBoughtMythicPack = false;
    bool isBoughtLimitPack1 = false;
    bool isBoughtLimitPack2 = false;
    bool isBoughtLimitPack3 = false;
    bool isBoughtLimitPack4 = false;
    bool isBoughtFirstPurchase = false;
    bool isBoughtPremiumAmmunition = false;
    /// Set on the first successful purchase of any kind.
    bool isPaidUser = false;
    /// Application version to the A/B-test version assigned in it.
    OrderedMap<std::string, std::string> dictUserVersion;

    static constexpr int32_t DAILY_GEM_UP_FLEET_ADS = 3;

    bool IsFirstTime() const { return session == 1; }
    /// Sessions since the current level was first started, the current one included.
    int32_t LevelSessionCount() const { return session - sessionStartLevel + 1; }

    /// Maps `version` to `abVersion` unless it is mapped already; `isForceSet` overwrites.
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet);
    void AddLevel() { level += 1; }
    /// Moves the latest save's time to `lastTickPlayTime` and stamps now; neither ever goes
    /// back, also when the device clock does. Run right before each write of the record.
    void SaveLastPlayTime();
    /// Local ticks of the save before the latest one; now when there was none.
    int64_t GetLastPlayDateTime() const;
    /// Adds a signed amount (negative spends; the caller checks the balance), then raises
    /// "CURRENCY_CHANGE" with an empty payload, whatever the amount.
    void AddGold(const BigInteger& amount);
    void AddGem(const BigInteger& amount);
    /// The daily reset of the advertisement-paid fleet upgrades.
    void ResetDailyUpGemFleet() { dailyGemUpFleetAdsRemain = DAILY_GEM_UP_FLEET_ADS; }

    DROVIK_JSON_DECLARE(PlayerSecret)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik

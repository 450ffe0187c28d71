/*
 * Checks the loaded tables against the rules that their look-ups and callers depend on, such as
 * keys that run without a gap, texts that read as numbers and ids that exist in another table.
 * `Check` runs after the tables are linked and goes through them one step at a time, leaving out
 * steps whose own table failed. A step reports through `Misplay` when a level would go wrong and
 * through `Error` otherwise; both list the problem and let the load go on. Apart from missing shot
 * templates, which are filled in, the tables are left as read.
 */
#include "state/ConfigLoader.h"

#include <algorithm>
#include <string_view>

#include "core/BigInteger.h"
#include "core/NumberHelper.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestChain.h"
#include "features/research/ResearchConfig.h"
#include "features/reward/RewardConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "modes/TapDamgeConfig.h"
#include "state/DataConfig.h"

namespace Drovik {

namespace {

// Strips spaces and percent signs from both ends in any mix: " 12.5% " becomes "12.5". The view
// points into the caller's text, so it must not outlive it.
std::string_view TrimmedPercent(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '%')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '%')) s.remove_suffix(1);
    return s;
}

// The texts `NumberHelper::ToBigInt` reads without falling back to 0: a float, a plain
// integer, or a mantissa with one or two suffix letters.
bool IsNumberText(std::string_view text) {
    float f = 0;
    if (NumberHelper::TryParseFloat(text, f)) return true;
    BigInteger exact;
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    if (BigInteger::TryParse(digits, exact)) return true;
    size_t letters = 0;
    // Counts letters from the end, two at most: "1.5aa" leaves the mantissa "1.5", while "1.5abc"
    // leaves "1.5a" for the float reader to judge. Without a letter there is nothing new to try,
    // as the whole text has already been refused as a float.
    while (letters < 2 && letters < text.size() && NumberHelper::IsCharacter(text[text.size() - 1 - letters]))
        ++letters;
    return letters > 0 && NumberHelper::TryParseFloat(text.substr(0, text.size() - letters), f);
}

// Collects one member of each row in table order, so that position i in the result is row i, which
// is what `CheckRun` compares.
template <class Rows, class Member>
std::vector<int32_t> Keys(const Rows& rows, Member member) {
    std::vector<int32_t> out;
    for (const auto& row : rows) out.push_back(row.*member);
    return out;
}

}  // namespace

// Indexes count from 0 and calls nest: `At(At("datas", 2) + ".researchDatas", 0)` gives
// "datas[2].researchDatas[0]".
std::string ConfigLoader::At(const std::string& list, size_t i) {
    std::string at = list;
    at += '[';
    at += std::to_string(i);
    at += ']';
    return at;
}

void ConfigLoader::Misplay(const std::string& file, const std::string& field, const std::string& message) {
    // Must come first: it appends the entry that the next line copies, so both lists hold the same
    // text.
    Error(file, field, message);
    m_misplays.push_back(m_errors.back());
}

bool ConfigLoader::Failed(const char* file) const {
    // Compares the file names by content. `Finish` fills the list, so the answer means something
    // only after that.
    return std::find(m_failedTables.begin(), m_failedTables.end(), file) != m_failedTables.end();
}

void ConfigLoader::CheckHasRows(const char* file, const char* list, size_t count) {
    // `CheckRun` has nothing to compare in an empty list and stays silent, so an empty table needs
    // this test of its own.
    if (count == 0) Misplay(file, list, "no rows; the table needs at least one");
}

void ConfigLoader::CheckIsNumber(const char* file, const std::string& field, const std::string& text) {
    // The test sees the trimmed text but the message quotes the original, so it can be found in
    // the file. "50%" is thus tested as "50".
    if (!IsNumberText(TrimmedPercent(text))) Misplay(file, field, "\"" + text + "\" is not a number; it reads as 0");
}

void ConfigLoader::CheckRun(const char* file, const std::string& list, const std::vector<int32_t>& keys, int32_t from,
                            const char* key) {
    // In 64 bits: a first key near the top of the 32-bit range must not overflow.
    for (size_t i = 0; i < keys.size(); ++i)
        if (const int64_t expected = int64_t{from} + static_cast<int64_t>(i); keys[i] != expected) {
            // With keys 1, 2, 4, 5 and `from` 1, row 2 should hold 3 but holds 4, and that is
            // reported. A repeated key breaks the run in the same way: 1, 1 fails at row 1.
            Misplay(file, At(list, i) + "." + key,
                    std::to_string(keys[i]) + " breaks the run from " + std::to_string(from) + " (expected " +
                        std::to_string(expected) + ")");
            return;
        }
}

void ConfigLoader::Check(GameConfig& config) {
    // A table that failed is its empty default, already reported once: its checks, and those
    // that read it from another table, would only repeat that for every row.
    CheckShotTemplates(config);
    if (!Failed(GAME)) CheckGame(config);
    // This step also reads the prefab table, so it needs both files; the wave step needs the enemy
    // table in the same way.
    if (!Failed(MERGE_SHIPS) && !Failed(PREFABS)) CheckMergeShips(config);
    if (!Failed(PLAYER_SHIPS) && !Failed(PREFABS)) CheckPlayerShips(config);
    if (!Failed(LEVEL_SELECT)) CheckLevelSelect(config);
    if (!Failed(STATS)) CheckStats(config);
    if (!Failed(VIP_ADS)) CheckVipAds(config);
    if (!Failed(WAVES) && !Failed(ENEMIES)) CheckWaves(config);
    if (!Failed(EXPEDITIONS)) CheckExpeditions(config);
    if (!Failed(REWARDS)) CheckRewards(config);
    if (!Failed(SHOP_SUMMON)) CheckSummons(config);
    if (!Failed(RESEARCH)) CheckResearch(config);
    if (!Failed(MISSIONS)) CheckMissions(config);
}

// Every caller takes a kind's icon from its row without a fallback: a kind without one, or a
// row of no kind, is a table error here rather than a missing icon in play.
void ConfigLoader::CheckRewards(const GameConfig& config) {
    if (!config.rewardConfig) return;
    const auto& rows = config.rewardConfig->datas;
    // The highest kind that counts as valid; a kind added after `Bullet` needs this moved, or its
    // rows are reported as unknown.
    constexpr int32_t LAST = static_cast<int32_t>(RewardType::Bullet);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto value = static_cast<int32_t>(rows[i].type);
        if (value < 0 || value > LAST)
            Error(REWARDS, At("datas", i) + ".type", std::to_string(value) + " is no reward kind");
        else if (rows[i].sprite.empty())
            Error(REWARDS, At("datas", i) + ".sprite", "empty; the kind shows no icon");
    }
    // The pass above looks at the rows that exist; this one finds kinds without any row. Two rows
    // of the same kind pass both.
    for (int32_t kind = 0; kind <= LAST; ++kind) {
        const bool found = std::any_of(rows.begin(), rows.end(), [kind](const RewardData& row) {
            return static_cast<int32_t>(row.type) == kind;
        });
        if (!found) Error(REWARDS, "datas", "no row for reward kind " + std::to_string(kind));
    }
}

// A weight past the seventh names no grade, and a grade the odds can draw without an item of
// each kind would skip items the player paid for.
void ConfigLoader::CheckSummons(const GameConfig& config) {
    // Fewer weights than grades are accepted; only a longer list is reported.
    auto rateLength = [this](const char* file, const std::string& list, const std::vector<RarityRateData>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].rate.size() > GRADE_COUNT)
                Error(file, At(list, i) + ".rate",
                      std::to_string(rows[i].rate.size()) + " weights; there are " + std::to_string(GRADE_COUNT) +
                          " grades");
    };
    if (config.tapDamgeConfig) rateLength(TAP_DAMGE, "rates", config.tapDamgeConfig->rates);
    if (!config.shopSummonConfig) return;
    const std::vector<RarityRateData>& rows = config.shopSummonConfig->rarityRateDatas;
    rateLength(SHOP_SUMMON, "rarityRateDatas", rows);
    CheckRun(SHOP_SUMMON, "rarityRateDatas", Keys(rows, &RarityRateData::level), 1, "level");
    const GearConfig* gear = config.dataConfig ? config.dataConfig->gearConfig.get() : nullptr;
    const AircraftConfig* aircraft = config.dataConfig ? config.dataConfig->aircraftConfig.get() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t g = 0; g < rows[i].rate.size() && g < GRADE_COUNT; ++g) {
            // The loop bound already leaves out weights past the last grade, so the cast below
            // stays in range. Only a weight above 0 counts as one that can be drawn, so a grade
            // with 0 may lack items without a report.
            if (!(rows[i].rate[g] > 0)) continue;
            const Grade grade = static_cast<Grade>(g);
            std::string missing;
            // Gathers the lacking kinds into one message per grade: no weapon and no aircraft
            // gives "weapon, aircraft".
            auto lacks = [&missing](bool empty, const char* what) {
                if (!empty) return;
                if (!missing.empty()) missing += ", ";
                missing += what;
            };
            // A gear or aircraft table that is not there counts as having no items, and the null
            // test comes first so that it is not followed.
            lacks(!gear || gear->GetWeaponInfoByRarity(grade).empty(), "weapon");
            lacks(!gear || gear->GetArmorInfoByRarity(grade).empty(), "armor");
            lacks(!aircraft || aircraft->GetAircraftInfoByRarity(grade).empty(), "aircraft");
            if (!missing.empty())
                Error(SHOP_SUMMON, At(At("rarityRateDatas", i) + ".rate", g),
                      "grade " + std::to_string(g) + " can be drawn but has no " + missing);
        }
}

// A level whose time does not read would last nothing; the research controller refuses to
// start it, and the table names it here.
void ConfigLoader::CheckResearch(const GameConfig& config) {
    const ResearchConfig* research = config.dataConfig ? config.dataConfig->researchConfig.get() : nullptr;
    if (!research) return;
    for (size_t n = 0; n < research->datas.size(); ++n) {
        const auto& rows = research->datas[n].researchDatas;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].Seconds())
                Error(RESEARCH, At(At("datas", n) + ".researchDatas", i) + ".time",
                      "\"" + rows[i].time + "\" is not h:m:s; that level cannot be started");
    }
}

// A quest the player cannot do yet stalls the chain; one whose hint points at another kind's
// control sends the player the wrong way.
void ConfigLoader::CheckMissions(const GameConfig& config) {
    const MissionConfig* missions = config.dataConfig ? config.dataConfig->missionConfig.get() : nullptr;
    if (!missions) return;
    // A break in the numbering goes into `misplays()`, while the faults of the chain below are
    // listed as errors only.
    CheckRun(MISSIONS, "datas", Keys(missions->datas, &QuestData::quest), 1, "quest");
    for (const QuestChain::Fault& fault : QuestChain::Check(*missions))
        Error(MISSIONS, At("datas", fault.row) + ".type", fault.message);
}

// Shooters copy these templates; a null one would reach them as nothing to copy.
void ConfigLoader::CheckShotTemplates(GameConfig& config) {
    // Takes the pointer by reference so that the replacement lands in the table itself. When the
    // table failed, its failure is already listed, so the template is filled in without a second
    // report.
    auto shotTemplate = [this](const char* file, std::shared_ptr<ShootInfo>& shot) {
        if (shot) return;
        if (!Failed(file)) Error(file, "shootInfoDefault", "null; using a default shot record");
        shot = std::make_shared<ShootInfo>();
    };
    shotTemplate(MERGE_SHIPS, config.mergeShipConfig->shootInfoDefault);
    shotTemplate(ENEMIES, config.dataConfig->enemyConfig->shootInfoDefault);
}

void ConfigLoader::CheckGame(const GameConfig& config) {
    if (config.islandSpriteData.empty())
        Misplay(GAME, "islandSpriteData", "no background set; at least one is needed");
}

void ConfigLoader::CheckMergeShips(const GameConfig& config) {
    const MergeShipConfig& merge = *config.mergeShipConfig;
    CheckHasRows(MERGE_SHIPS, "Data", merge.Data.size());
    CheckRun(MERGE_SHIPS, "Data", Keys(merge.Data, &MergeShipData::level), 1, "level");
    for (size_t i = 0; i < merge.Data.size(); ++i) {
        CheckIsNumber(MERGE_SHIPS, At("Data", i) + ".ownedEffect", merge.Data[i].ownedEffect);
        CheckIsNumber(MERGE_SHIPS, At("Data", i) + ".atkModifier", merge.Data[i].atkModifier);
        CheckIsNumber(MERGE_SHIPS, At("Data", i) + ".baseAtk", merge.Data[i].baseAtk);
    }
    CheckHasRows(MERGE_SHIPS, "DataCost", merge.DataCost.size());
    // The counts may start at any number but must then go up by one: 3, 4, 5 passes and 3, 5 does
    // not. `front()` needs a row, hence the test for an empty list.
    if (!merge.DataCost.empty())
        CheckRun(MERGE_SHIPS, "DataCost", Keys(merge.DataCost, &MergeShipCostData::count), merge.DataCost.front().count,
                 "count");
    for (size_t i = 0; i < merge.DataCost.size(); ++i) {
        CheckIsNumber(MERGE_SHIPS, At("DataCost", i) + ".buy", merge.DataCost[i].buy);
        CheckIsNumber(MERGE_SHIPS, At("DataCost", i) + ".merge", merge.DataCost[i].merge);
    }
    // The fleet-size popup reads the row of the first upgrade (count 1) unconditionally.
    if (!merge.GetUpFleetGemData(1))
        Misplay(MERGE_SHIPS, "DataFleetGem", "no row for the first upgrade (count 1 or less)");
    // Levels are compared with the number of rows, which stands for the highest level because the
    // rows should run from 1. Ten prefab levels with eight rows are reported; eight with ten rows
    // are not.
    const int32_t mergeLevels = config.prefabConfig->maxMergeLevel();
    if (mergeLevels > static_cast<int32_t>(merge.Data.size()))
        Misplay(PREFABS, "mergeShipPrefab",
              std::to_string(mergeLevels) + " merge levels but " + MERGE_SHIPS + " has " +
                  std::to_string(merge.Data.size()) + " rows");
}

void ConfigLoader::CheckPlayerShips(const GameConfig& config) {
    const PlayerShipConfig& ships = *config.dataConfig->playerShipConfig;
    CheckHasRows(PLAYER_SHIPS, "data", ships.data.size());
    CheckHasRows(PLAYER_SHIPS, "shipData", ships.shipData.size());
    // The battle record keys unlock progress by row index + 1, so ids run 1, 2, 3, ...
    CheckRun(PLAYER_SHIPS, "shipData", Keys(ships.shipData, &PlayerShipData::id), 1, "id");
    // These four talents must each have a row; one is enough, and rows for other talents are not
    // looked at.
    for (ShipTalent talent : {ShipTalent::Hp, ShipTalent::Gold, ShipTalent::Atk, ShipTalent::CritDamge})
        if (std::none_of(ships.talentDatas.begin(), ships.talentDatas.end(),
                         [talent](const TalentData& row) { return row.talent == talent; }))
            Misplay(PLAYER_SHIPS, "talentDatas", "no row for talent " + std::to_string(static_cast<int32_t>(talent)));
    if (static_cast<int32_t>(config.prefabConfig->shipPrefab.size()) < static_cast<int32_t>(ships.shipData.size()))
        Misplay(PREFABS, "shipPrefab", "fewer templates than " + std::string(PLAYER_SHIPS) + " has ships");
}

void ConfigLoader::CheckLevelSelect(const GameConfig& config) {
    const LevelSelectConfig& levels = *config.dataConfig->levelSelectConfig;
    CheckHasRows(LEVEL_SELECT, "datas", levels.datas.size());
    for (StatType type : {StatType::Atk, StatType::CritRate, StatType::CritDmg, StatType::AtkSpd, StatType::HpRecover,
                          StatType::IncomeBonus})
        if (!levels.GetLevelSelectData(type))
            Misplay(LEVEL_SELECT, "data", "no card for stat " + std::to_string(static_cast<int32_t>(type)));
}

void ConfigLoader::CheckStats(const GameConfig& config) {
    const UpgradeConfig& stats = *config.dataConfig->statConfig;
    // Only these two rows are required; the absence of another stat goes unreported.
    if (!stats.GetStat(TypeUpgrade::Atk)) Misplay(STATS, "statsData", "no row for Atk");
    if (!stats.GetStat(TypeUpgrade::HP)) Misplay(STATS, "statsData", "no row for HP");
}

void ConfigLoader::CheckVipAds(const GameConfig& config) {
    CheckHasRows(VIP_ADS, "datas", config.dataConfig->vipAdsConfig->datas.size());
}

void ConfigLoader::CheckWaves(const GameConfig& config) {
    const EnemyConfig& enemies = *config.dataConfig->enemyConfig;
    const WaveConfig& waves = *config.waveConfig;
    CheckHasRows(WAVES, "waveData", waves.waveData.size());
    CheckRun(WAVES, "waveData", Keys(waves.waveData, &WaveData::id), 1, "id");
    for (size_t i = 0; i < waves.waveData.size(); ++i) {
        const WaveData& row = waves.waveData[i];
        const std::string at = At("waveData", i);
        CheckIsNumber(WAVES, at + ".bossHp", row.bossHp);
        CheckIsNumber(WAVES, at + ".bossAtk", row.bossAtk);
        CheckIsNumber(WAVES, at + ".enemyHp", row.enemyHp);
        CheckIsNumber(WAVES, at + ".enemyAtk", row.enemyAtk);
        CheckIsNumber(WAVES, at + ".enemyGold", row.enemyGold);
        // A level of no enemies counts as cleared at once: a level won without a fight.
        if (row.enemyCount <= 0)
            Misplay(WAVES, at + ".enemyCount", std::to_string(row.enemyCount) + "; a wave needs at least one enemy");
        // A wave must name a known enemy and a known boss; the two are asked separately, so one
        // row can give both reports.
        if (!enemies.GetEnemyData(row.enemyId))
            Misplay(WAVES, at + ".enemyId", std::to_string(row.enemyId) + " is not an enemy of " + ENEMIES);
        if (!enemies.GetBossData(row.bossId))
            Misplay(WAVES, at + ".bossId", std::to_string(row.bossId) + " is not a boss of " + ENEMIES);
    }
}

template <class Rows>
void ConfigLoader::CheckExpeditionRows(const char* list, const Rows& rows) {
    CheckHasRows(EXPEDITIONS, list, rows.size());
    // `ExpeditionData::level` has to be a member of each list's row type, so a new kind of row
    // must derive from `ExpeditionData` to be checked here.
    CheckRun(EXPEDITIONS, list, Keys(rows, &ExpeditionData::level), 1, "level");
    for (size_t i = 0; i < rows.size(); ++i) {
        CheckIsNumber(EXPEDITIONS, At(list, i) + ".reward", rows[i].reward);
        CheckIsNumber(EXPEDITIONS, At(list, i) + ".hp", rows[i].hp);
        // Decided at compile time: rows with an `atk` member have it checked, and for the others
        // this line is left out, so one template serves the different row types.
        if constexpr (requires { rows[i].atk; }) CheckIsNumber(EXPEDITIONS, At(list, i) + ".atk", rows[i].atk);
    }
}

void ConfigLoader::CheckExpeditions(const GameConfig& config) {
    const ExpeditionsConfig& expeditions = *config.dataConfig->expeditionConfig;
    CheckExpeditionRows("bossFights", expeditions.bossFights);
    CheckExpeditionRows("crystalHunts", expeditions.crystalHunts);
    CheckExpeditionRows("baseSieges", expeditions.baseSieges);
    CheckExpeditionRows("hydraAssaults", expeditions.hydraAssaults);
}

}  // namespace Drovik

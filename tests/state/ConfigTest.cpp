/*
 * Loads the game's tables through ConfigLoader and checks the values, the errors and the log lines
 * that come out, then checks the look-ups of the table types. Loading tests build a world, a log
 * capture on it and a loader with a text source, in that order, then call Load and read the
 * config, the loader's errors and the captured lines. The source is either the shipped folder or
 * that folder with some files replaced or withheld. Tests of growth and row rules fill small
 * tables by hand, so their numbers do not depend on the shipped data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/NumberHelper.h"
#include "engine/World.h"
#include "features/quests/MissionType.h"
#include "features/quests/QuestChain.h"
#include "modes/ExpeditionsConfig.h"
#include "state/ConfigLoader.h"
#include "state/GameConfig.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

// The tables of this registry; the progression features' tables have their own files and
// checks.
const std::set<std::string>& OurTables() {
    // Built on the first call and shared by later ones; the tests use it only to ask whether a
    // file name belongs to it.
    static const std::set<std::string> ours = {
        ConfigLoader::GAME,         ConfigLoader::PREFABS,      ConfigLoader::VFX,         ConfigLoader::WAVES,
        ConfigLoader::MERGE_SHIPS,  ConfigLoader::ENEMIES,      ConfigLoader::PLAYER,      ConfigLoader::STATS,
        ConfigLoader::PLAYER_SHIPS, ConfigLoader::LEVEL_SELECT, ConfigLoader::EXPEDITIONS, ConfigLoader::VIP_ADS};
    return ours;
}

// Our shipped tables (the features' left out, which keeps these loads quick), with some files
// replaced (a text) or removed (nullopt).
ConfigLoader::TextSource ShippedWith(std::map<std::string, std::optional<std::string>> replaced = {}) {
    // The folder source and the replacements are captured by value, so the returned source stays
    // valid after this call has ended.
    auto shipped = ConfigLoader::FromFolder(TIDEWAR_DATA_DIR);
    return [shipped, replaced](const std::string& file) -> std::optional<std::string> {
        // Replacements are looked up before the set of our tables, so a test can still supply a
        // features' table such as RESEARCH or MISSIONS. An entry holding nullopt also ends the
        // search here, which is how a shipped file is made to look missing.
        auto it = replaced.find(file);
        if (it != replaced.end()) return it->second;
        // A table outside our set answers nullopt exactly as a removed file does. Tests using this
        // source therefore pick out the errors of the file they are about instead of expecting an
        // empty list.
        return OurTables().count(file) ? shipped(file) : std::nullopt;
    };
}

// Puts one error on each line, for the message shown when an expectation fails.
std::string ErrorsText(const ConfigLoader& loader) {
    std::string all;
    for (const ConfigError& e : loader.errors()) all += e.ToString() + "\n";
    return all;
}

// Amounts in the tables are texts and may carry a suffix, such as "2.1A" for 2100. They have to be
// converted before they are compared: as plain text "1000" would sort below "200".
BigInteger Big(const std::string& text) { return NumberHelper::ToBigInt(text); }

// --- the shipped tables -----------------------------------------------------------------------

TEST(ShippedTables, LoadWithoutErrorsAndSetEveryTable) {
    // The capture is made on the world, so the world is declared first; locals are destroyed in
    // reverse, which ends the capture before the world goes.
    engine::World world;
    LogCapture log(world);
    ConfigLoader loader(ConfigLoader::FromFolder(TIDEWAR_DATA_DIR));  // every table
    std::shared_ptr<GameConfig> config = loader.Load();
    // Errors in the features' tables are let through here. An error fails the test only when its
    // file is one of ours.
    for (const ConfigError& e : loader.errors()) EXPECT_EQ(OurTables().count(e.file), 0u) << e.ToString();

    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_TRUE(config->dataConfig);
    const DataConfig& data = *config->dataConfig;
    // The list also holds the features' configs: their errors are tolerated above, but their
    // objects must still have been created.
    for (bool set : {bool(config->prefabConfig), bool(config->vfxConfig), bool(config->waveConfig),
                     bool(config->mergeShipConfig), bool(config->shopSummonConfig), bool(config->rewardConfig),
                     bool(config->crateConfig), bool(config->dailySpinConfig), bool(config->tapDamgeConfig),
                     bool(data.enemyConfig), bool(data.playerConfig), bool(data.statConfig), bool(data.gearConfig),
                     bool(data.aircraftConfig), bool(data.playerShipConfig), bool(data.levelSelectConfig),
                     bool(data.expeditionConfig), bool(data.missionConfig), bool(data.blessingConfig),
                     bool(data.vipAdsConfig), bool(data.researchConfig), bool(data.salvageConfig),
                     bool(data.dailyQuestConfig), bool(data.masteryConfig), bool(data.traitConfig),
                     bool(data.accessoriesConfig)})
        EXPECT_TRUE(set);
    EXPECT_GE(config->numBg(), 1);
    // The board's first prices are the battle record's starting prices.
    EXPECT_EQ(config->mergeShipConfig->DataCost.front().buy, "200");
    // The highest merge level is the number of merge ship prefabs, so this keeps one prefab for
    // each row of Data. With fewer prefabs the top rows would get an empty prefab name from the
    // look-up.
    EXPECT_EQ(config->prefabConfig->maxMergeLevel(), static_cast<int32_t>(config->mergeShipConfig->Data.size()));
}

// A new player's first level: four waves and the boss fall to the starting main ship alone in
// well under a minute, and the boss within its 20-s timer.
TEST(ShippedTables, FirstLevelIsQuickForANewPlayer) {
    engine::World world;
    LogCapture log(world);
    ConfigLoader loader(ShippedWith());
    auto config = loader.Load();
    // Both look-ups return a pointer that is null when there is no matching row, hence the
    // assertion before they are used.
    const WaveData* first = config->waveConfig->GetWaveData(1);
    const StatsData* atk = config->dataConfig->statConfig->GetStat(TypeUpgrade::Atk);
    ASSERT_TRUE(first && atk);
    const float attacksPerSecond = 1.2f;  // attack speed at stat level 1
    // Damage per second is the attack at stat level 1 times the attacks per second; an initial
    // value of 10, for example, would give 12.
    const float dps = atk->initValue * attacksPerSecond;
    // The total health of the four waves: waves times enemies per wave times health per enemy.
    // Travel time and missed shots are not counted, so the result is a lower bound on the real
    // duration.
    const float enemies = 4.0f * first->enemyCount * static_cast<float>(Big(first->enemyHp).ToInt64());
    const float boss = static_cast<float>(Big(first->bossHp).ToInt64());
    // The limit of 15 seconds leaves 5 of the boss's 20 seconds for what this estimate ignores.
    EXPECT_LT(boss / dps, 15.0f);
    EXPECT_LT((enemies + boss) / dps, 30.0f);
}

TEST(ShippedTables, ChallengeAndCostsRiseWithTheLevel) {
    engine::World world;
    LogCapture log(world);
    ConfigLoader loader(ShippedWith());
    auto config = loader.Load();
    const WaveConfig& waves = *config->waveConfig;
    // The samples below go up to level 1000, and a look-up past the last row answers null, so a
    // shorter table stops the test here.
    ASSERT_GE(waves.waveData.size(), 1000u);  // a long run's levels
    // A sample of levels, each compared with the sample before it. Neighbouring levels are not
    // compared, so a small dip between two samples would pass.
    const int32_t levels[] = {1, 10, 50, 100, 300, 600, 1000};
    for (size_t i = 1; i < std::size(levels); ++i) {
        const WaveData* lower = waves.GetWaveData(levels[i - 1]);
        const WaveData* higher = waves.GetWaveData(levels[i]);
        // Stops at the first missing row, since the comparisons below read through both pointers.
        ASSERT_TRUE(lower && higher);
        EXPECT_GT(Big(higher->enemyHp), Big(lower->enemyHp)) << levels[i];
        EXPECT_GT(Big(higher->bossHp), Big(lower->bossHp)) << levels[i];
        EXPECT_GT(Big(higher->enemyAtk), Big(lower->enemyAtk)) << levels[i];
        EXPECT_GT(Big(higher->enemyGold), Big(lower->enemyGold)) << levels[i];
    }
    const LevelSelectConfig& admiral = *config->dataConfig->levelSelectConfig;
    // The two pairs lie on either side of level 300, the level after which the experience look-up
    // may grow past its last row; the second pair crosses it.
    EXPECT_LT(admiral.GetExpByLevel(2), admiral.GetExpByLevel(100));
    EXPECT_LT(admiral.GetExpByLevel(299), admiral.GetExpByLevel(400));
    const MergeShipConfig& merge = *config->mergeShipConfig;
    // Compares just the first and last rows, so it shows an overall rise and not a rise at each
    // row.
    EXPECT_GT(Big(merge.DataCost.back().buy), Big(merge.DataCost.front().buy));
    EXPECT_GT(Big(merge.Data.back().baseAtk), Big(merge.Data.front().baseAtk));
}

// --- load failures --------------------------------------------------------------------------

struct FailureCase {
    // Becomes the last part of the generated test's name, so it must be unique among the cases and
    // made of letters, digits or underscores.
    const char* name;
    // The table to replace, by the same name that the loader passes to its source and puts in its
    // errors.
    const char* file;
    std::optional<std::string> text;  // nullopt: the file is missing
    // The path of the member inside the table, with rows counted from 0, so the second row of Data
    // is "Data[1]". Empty when the failure concerns the whole file.
    const char* field;
    // A part of the expected message, searched for inside the full text, so the wording around it
    // may change.
    const char* message;
};

// Holds no state, as each case arrives as the parameter. Parameterised cases are registered under
// the "Tables/" prefix, so the plain tests named ConfigFailure form a suite of their own.
class ConfigFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ConfigFailure, NamesTheFileAndFieldAndKeepsGoing) {
    const FailureCase& c = GetParam();
    engine::World world;
    LogCapture log(world);
    // Just this one file is broken. The remaining tables of ours come from the shipped folder.
    ConfigLoader loader(ShippedWith({{c.file, c.text}}));
    std::shared_ptr<GameConfig> config = loader.Load();

    // The expected error is searched for among all of them, since the tables this source withholds
    // can add errors of their own.
    bool found = false;
    for (const ConfigError& e : loader.errors())
        if (e.file == c.file && e.field == c.field && e.message.find(c.message) != std::string::npos) found = true;
    EXPECT_TRUE(found) << ErrorsText(loader);
    // The failure must reach the log as well as the error list. With a field the text looked for
    // is "file: field"; with an empty field it is the file name alone.
    EXPECT_GE(log.Count(engine::LogKind::Error, std::string(c.file) + (*c.field ? std::string(": ") + c.field : "")),
              1);
    // Every table is still there for the game to read.
    ASSERT_TRUE(config->dataConfig && config->mergeShipConfig && config->waveConfig);
    // These two tables are themselves the broken ones in some of the cases, so this checks that a
    // failed table leaves an object behind and not a null pointer.
    EXPECT_TRUE(config->dataConfig->playerShipConfig && config->dataConfig->vipAdsConfig);
    // The NullTemplate case writes null for the enemies' shootInfoDefault. The error is reported,
    // yet the default template must stay in place for code that reads through it.
    EXPECT_TRUE(config->dataConfig->enemyConfig->shootInfoDefault && config->mergeShipConfig->shootInfoDefault);
}

// The cases run from a whole file that is absent or unreadable, through a single member of the
// wrong kind, to values that parse but break a rule. The deeply nested text has 300,000 opening
// brackets, enough to exhaust the stack of a reader that recurses without a limit, so it must be
// refused at 64 levels. In the last case the count after 2147483647 has to be worked out in 64
// bits: in 32 bits it would wrap to -2147483648 and match the bad row.
INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigFailure,
    testing::Values(
        FailureCase{"Missing", ConfigLoader::PLAYER_SHIPS, std::nullopt, "", "missing table"},
        FailureCase{"Unparsable", ConfigLoader::WAVES, std::string("{\"waveData\": [ {\"id\": 1,"), "",
                    "not readable JSON"},
        FailureCase{"NotAnObject", ConfigLoader::VIP_ADS, std::string("[1, 2]"), "", "not an object"},
        FailureCase{"WrongKindInARow", ConfigLoader::MERGE_SHIPS,
                    std::string(R"({"Data": [{"level": 1, "baseAtk": "5"}, {"level": 2, "baseAtk": 11}]})"),
                    "Data[1].baseAtk", "type must be string"},
        FailureCase{"WrongKindNested", ConfigLoader::PLAYER_SHIPS,
                    std::string(R"({"shipData": [{"id": 1, "skillData": {"cooldown": "slow"}}]})"),
                    "shipData[0].skillData.cooldown", "type must be number"},
        FailureCase{"MissingMember", ConfigLoader::STATS,
                    std::string(R"({"statsData": [{"type": 0, "initValue": 10, "valuePerLevel": 2, "maxLevel": 0},
                                                  {"type": 1, "initValue": 100, "maxLevel": 0}]})"),
                    "statsData[1].valuePerLevel", "missing"},
        FailureCase{"NullTemplate", ConfigLoader::ENEMIES, std::string(R"({"shootInfoDefault": null})"),
                    "shootInfoDefault", "null"},
        FailureCase{"NestedHundredsOfThousandsDeep", ConfigLoader::GAME,
                    "{\"islandSpriteData\": " + std::string(300'000, '[') + std::string(300'000, ']') + "}", "",
                    "nested deeper than 64 levels"},
        // A level whose time does not read would last nothing.
        FailureCase{"UnreadableResearchTime", ConfigLoader::RESEARCH,
                    std::string(R"({"datas": [{"id": 0, "type": 0, "name": "", "description": "", "linkedNode": [],
                        "researchDatas": [{"level": 1, "cost": "1", "time": "0:1:0", "bonus": 1},
                                          {"level": 2, "cost": "2", "time": "0:ten:0", "bonus": 2}]}],
                        "sprDatas": []})"),
                    "datas[0].researchDatas[1].time", "\"0:ten:0\" is not h:m:s"},
        // Read in 32 bits the second count would be the first plus one, wrapped round.
        FailureCase{"RunFromTheTopOfTheRange", ConfigLoader::MERGE_SHIPS,
                    std::string(R"({"DataCost": [{"count": 2147483647, "buy": "1", "merge": "1"},
                                                 {"count": -2147483648, "buy": "1", "merge": "1"}]})"),
                    "DataCost[1].count", "(expected 2147483648)"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Members are matched by name whatever order the text lists them in, and every report names
// its member by its whole path, in the order the members are met.
TEST(ConfigFailure, MembersAreComparedByNameAtEveryDepth) {
    // Missing and unknown members are both planted, in the first row, in the second row and at the
    // top level, so the expected lines fix their paths as well as their order.
    engine::World world;
    LogCapture log(world);
    // The first row is complete but shuffled, so its one line must be about "odd". The second
    // lacks valuePerLevel and has an unknown object.
    ConfigLoader loader(ShippedWith({{ConfigLoader::STATS, std::string(R"({"statsData": [
        {"maxLevel": 0, "valuePerLevel": 2, "odd": 1, "initValue": 10, "type": 0},
        {"type": 1, "initValue": 100, "maxLevel": 0, "more": {"deep": 1}}], "extra": 3})")}}));
    loader.Load();
    std::vector<std::string> lines;
    // Both kinds are asked for in one call, which gives a single sequence in which errors and
    // warnings can be compared by position.
    for (const std::string& text : log.Texts({engine::LogKind::Error, engine::LogKind::Warning}))
        if (text.find(ConfigLoader::STATS) != std::string::npos) lines.push_back(text);
    // The second row's missing member is reported before its unknown one. The unknown object gives
    // one line for "more" and none for the "deep" inside it, so the reader does not go down into
    // members it ignores.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ConfigLoader: config/stats.json: statsData[0].odd: not a member of the table; ignored",
                         "ConfigLoader: config/stats.json: statsData[1].valuePerLevel: missing; the default is kept",
                         "ConfigLoader: config/stats.json: statsData[1].more: not a member of the table; ignored",
                         "ConfigLoader: config/stats.json: extra: not a member of the table; ignored",
                     }));
}

// A table that fails to read is its empty default, and its look-ups answer safely on it.
TEST(ConfigFailure, BrokenTablesAnswerSafeDefaults) {
    engine::World world;
    LogCapture log(world);
    // Four ways to fail: a member of the wrong kind at the top, a missing file, text that is not
    // JSON, and a wrong kind inside a row.
    ConfigLoader loader(ShippedWith({{ConfigLoader::MERGE_SHIPS, std::string("{\"Data\": 3}")},
                                     {ConfigLoader::LEVEL_SELECT, std::nullopt},
                                     {ConfigLoader::PLAYER_SHIPS, std::string("nonsense")},
                                     {ConfigLoader::VIP_ADS, std::string("{\"datas\": [{\"level\": \"x\"}]}")}}));
    auto config = loader.Load();
    const MergeShipConfig& merge = *config->mergeShipConfig;
    // The number 3 where a list is expected must leave no rows behind.
    EXPECT_TRUE(merge.Data.empty());
    EXPECT_EQ(merge.GetMergeShipData(1), nullptr);
    // With no rows, count 2 lies past the end of the table, so the cost is grown from the price
    // passed in: 200 times 2.1 is 420.
    auto cost = merge.GetMergeShipCostData(2, BigInteger(200));
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(Big(cost->buy), BigInteger(420));  // prices still rise
    EXPECT_EQ(merge.GetUpFleetGemData(1), nullptr);

    const LevelSelectConfig& admiral = *config->dataConfig->levelSelectConfig;
    // With no row to read, the experience needed is the largest 32-bit value. A default of 0 would
    // say that the level needs nothing.
    EXPECT_EQ(admiral.GetExpByLevel(2), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(admiral.GetRewardLevelSelectData(), nullptr);

    const PlayerShipConfig& ships = *config->dataConfig->playerShipConfig;
    EXPECT_EQ(ships.GetPlayerShipData(1), nullptr);
    // For a level past its end a filled table answers with its last row. An empty one has no last
    // row, so the answer is 0.
    EXPECT_EQ(ships.GetExpBylevel(3), 0);
    EXPECT_EQ(ships.GetTalentSprite(ShipTalent::Gold), "");

    // The row is returned by value, so there is an answer even without any rows. Level 0 is the
    // case to watch, because the formula for levels above the table gives negative numbers that
    // low.
    const VipAdsData vip0 = config->dataConfig->vipAdsConfig->GetAdsVipData(0);
    EXPECT_GE(vip0.numAds, 1);
    EXPECT_GE(vip0.atk, 0);
    EXPECT_GE(vip0.hp, 0);
}

TEST(ConfigFailure, RulesTheLookUpsRelyOnAreChecked) {
    engine::World world;
    LogCapture log(world);
    // Each fault parses correctly and breaks a rule instead: "1.5Q5" is not a readable amount,
    // enemy 77 is not in the enemies table, and id 3 stands where id 2 should follow id 1. The
    // enemies table is not replaced, so the enemy ids are checked against the shipped one.
    ConfigLoader loader(ShippedWith({
        {ConfigLoader::WAVES,
         std::string(R"({"waveData": [{"id": 1, "level": 1, "stage": 1, "enemyCount": 3, "bossId": 1, "bossFleet": 0,
            "bossHp": "120", "bossAtk": "8", "enemyHp": "1.5Q5", "enemyAtk": "2", "enemyId": 77, "enemyGold": "8"},
            {"id": 3, "level": 1, "stage": 3, "enemyCount": 3, "bossId": 1, "bossFleet": 0,
            "bossHp": "120", "bossAtk": "8", "enemyHp": "10", "enemyAtk": "2", "enemyId": 1, "enemyGold": "8"}],
            "docURL": ""})")},
    }));
    loader.Load();
    // A set, since this test is about which members are reported and not about their order or how
    // often each is named.
    std::set<std::string> fields;
    for (const ConfigError& e : loader.errors())
        if (e.file == ConfigLoader::WAVES) fields.insert(e.field);
    // The match is exact, so the valid members of both rows must not be reported either.
    EXPECT_EQ(fields, (std::set<std::string>{"waveData[0].enemyHp", "waveData[0].enemyId", "waveData[1].id"}))
        << ErrorsText(loader);
}

// Tables are read on worker threads, the biggest first, yet a load reports as one read in
// table order would: errors, failed tables and log lines in table order, each table's own in the
// order they are met, then the rules' checks; the source is asked once per file, in table order,
// on the loading thread.
TEST(ConfigFailure, ReportsInTableOrderWhicheverThreadReadsEachTable) {
    engine::World world;
    LogCapture log(world);
    // The expected order of the tables. It is compared with the order of the requests, and a
    // table's position in it serves further down as its rank when the log lines are checked.
    const std::vector<std::string> order = {
        ConfigLoader::GAME,         ConfigLoader::PREFABS,      ConfigLoader::VFX,          ConfigLoader::WAVES,
        ConfigLoader::MERGE_SHIPS,  ConfigLoader::SHOP_SUMMON,  ConfigLoader::REWARDS,      ConfigLoader::CRATES,
        ConfigLoader::DAILY_SPIN,   ConfigLoader::TAP_DAMGE,    ConfigLoader::ENEMIES,      ConfigLoader::PLAYER,
        ConfigLoader::STATS,        ConfigLoader::GEAR,         ConfigLoader::AIRCRAFT,     ConfigLoader::PLAYER_SHIPS,
        ConfigLoader::LEVEL_SELECT, ConfigLoader::EXPEDITIONS,  ConfigLoader::MISSIONS,     ConfigLoader::BLESSINGS,
        ConfigLoader::VIP_ADS,      ConfigLoader::RESEARCH,     ConfigLoader::SALVAGE,      ConfigLoader::DAILY_QUESTS,
        ConfigLoader::MASTERY,      ConfigLoader::TRAITS,       ConfigLoader::ACCESSORIES};
    // Used without the filter on our tables, because this test needs the features' tables to load
    // too.
    auto shipped = ConfigLoader::FromFolder(TIDEWAR_DATA_DIR);
    // The biggest table, loaded last, gains an unknown member and loses a known one.
    std::string accessories = *shipped(ConfigLoader::ACCESSORIES);
    // The quoted name is 9 characters long, which is the length replaced. Searching from the end
    // takes its last occurrence; if the name were absent, replace would throw and the test would
    // fail rather than run on unchanged text.
    accessories.replace(accessories.rfind("\"docURL1\""), 9, "\"docURLx\"");
    // The broken tables are spread from the first of the order to the last but one, so lines
    // written in order of completion would be likely to show up out of place.
    const std::map<std::string, std::optional<std::string>> replaced = {
        {ConfigLoader::GAME, std::string("{\"islandSpriteData\": [")},
        {ConfigLoader::WAVES, std::string("{\"waveData\": 3}")},
        {ConfigLoader::STATS, std::nullopt},
        {ConfigLoader::TRAITS, std::string("[1]")},
        {ConfigLoader::ACCESSORIES, accessories}};
    // These records are written by the source without a lock. That relies on the rule under test,
    // that the loader calls its source from the loading thread alone.
    std::vector<std::string> asked;
    const std::thread::id loading = std::this_thread::get_id();
    bool elsewhere = false;
    ConfigLoader loader([&](const std::string& file) -> std::optional<std::string> {
        asked.push_back(file);
        // Stays true once a single call has come from another thread.
        elsewhere |= std::this_thread::get_id() != loading;
        auto it = replaced.find(file);
        return it != replaced.end() ? it->second : shipped(file);
    });
    loader.Load();
    EXPECT_EQ(asked, order);
    EXPECT_FALSE(elsewhere);
    // The accessories table is not among the failed ones: a missing member and an unknown member
    // are reported, but the table still counts as read.
    EXPECT_EQ(loader.failedTables(), (std::vector<std::string>{ConfigLoader::GAME, ConfigLoader::WAVES,
                                                               ConfigLoader::STATS, ConfigLoader::TRAITS}));

    // The errors are the error lines, one for one and in order.
    std::vector<std::string> errorLines;
    for (const std::string& text : log.Texts({engine::LogKind::Error})) errorLines.push_back(text);
    std::vector<std::string> errors;
    // Adds the prefix that the log lines carry, so that the two lists can be compared as whole
    // texts.
    for (const ConfigError& e : loader.errors()) errors.push_back("ConfigLoader: " + e.ToString());
    EXPECT_EQ(errorLines, errors);

    // The tables' lines name their files in table order; the accessories' come last, in member
    // order.
    const std::vector<std::string> lines = log.Texts({engine::LogKind::Error, engine::LogKind::Warning});
    const std::string last0 = "ConfigLoader: config/accessories.json: docURL1: missing; the default is kept";
    const std::string last1 = "ConfigLoader: config/accessories.json: docURLx: not a member of the table; ignored";
    // The line about the missing member marks where the accessories' reports begin. Everything
    // before it belongs to earlier tables.
    const auto end = std::find(lines.begin(), lines.end(), last0);
    ASSERT_NE(end, lines.end()) << ErrorsText(loader);
    // Checked before the next line dereferences this position.
    ASSERT_NE(end + 1, lines.end());
    EXPECT_EQ(*(end + 1), last1);
    // The rank of the table named by the line before. It may repeat, as one table can have several
    // lines, but it must not fall.
    size_t previous = 0;
    std::vector<std::string> files;
    for (auto it = lines.begin(); it != end; ++it) {
        // Finds the table that the line is about. Searching backwards from position 0 can match
        // only at the start, so this is a prefix test, and the colon after the file name keeps one
        // name from matching the beginning of a longer one.
        const auto at = std::find_if(order.begin(), order.end(), [&](const std::string& file) {
            return it->rfind("ConfigLoader: " + file + ":", 0) == 0;
        });
        // A line that names no known table stops the test, since the position is dereferenced
        // below.
        ASSERT_NE(at, order.end()) << *it;
        const size_t index = static_cast<size_t>(at - order.begin());
        EXPECT_GE(index, previous) << *it;
        previous = index;
        // A name is added when it differs from the one before, so a run of lines about one table
        // leaves a single entry.
        if (files.empty() || files.back() != *at) files.push_back(*at);
    }
    // Makes sure the loop above really met the broken tables, since an empty range would pass it.
    // Rule checks are logged after the tables' own lines, so one made on an empty default would
    // appear behind the two accessories lines, where nothing may follow.
    for (const char* broken : {ConfigLoader::GAME, ConfigLoader::WAVES, ConfigLoader::STATS, ConfigLoader::TRAITS})
        EXPECT_NE(std::find(files.begin(), files.end(), broken), files.end()) << broken;
    // A broken table is its one line: its rules are not checked row by row on its empty default.
    EXPECT_EQ(end + 2, lines.end()) << *(end + 2);
}

// --- growth past the last rows ----------------------------------------------------------------

MergeShipConfig CostTable(int32_t rows) {
    MergeShipConfig config;
    // Counts run from 1 without a gap, at 100 and 90 per count, so a table of ten rows ends with
    // prices of 1000 and 900.
    for (int32_t c = 1; c <= rows; ++c) {
        MergeShipCostData row;
        row.count = c;
        row.buy = std::to_string(100 * c);
        row.merge = std::to_string(90 * c);
        config.DataCost.push_back(row);
    }
    return config;
}

TEST(GrowthPastTables, MergeCostsGrowFromTheSuffixText) {
    const MergeShipConfig config = CostTable(10);
    // A count that has a row gets that row's own texts. The merge price of 900 shows it, as growth
    // from 1000 would have given 2040.
    auto tenth = config.GetMergeShipCostData(10, BigInteger(1000));
    ASSERT_TRUE(tenth);
    EXPECT_EQ(tenth->buy, "1000");
    EXPECT_EQ(tenth->merge, "900");

    // Count 11 is past the last row, so both prices are grown from the price passed in: 1000 times
    // 2.1 is 2100, written "2.1A", and 1000 times 2.04 is 2040, written "2.04A". Growing from the
    // last row's merge price of 900 would give 1836.
    auto built = config.GetMergeShipCostData(11, BigInteger(1000));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->count, 11);
    EXPECT_EQ(built->buy, "2.1A");
    EXPECT_EQ(built->merge, "2.04A");
    EXPECT_EQ(Big(built->buy), BigInteger(2100));
    EXPECT_EQ(Big(built->merge), BigInteger(2040));

    // The written text keeps three leading digits: each step starts from what it reads back.
    auto odd = config.GetMergeShipCostData(11, BigInteger(1234567));
    ASSERT_TRUE(odd);
    EXPECT_EQ(Big(odd->buy), BigInteger(2590000));  // not 2,592,590
    // Walks the prices as a long run would, feeding each price that is read back from its text
    // into the next step.
    BigInteger price(1234567);
    for (int32_t count = 11; count < 40; ++count) {
        auto row = config.GetMergeShipCostData(count, price);
        ASSERT_TRUE(row);
        const BigInteger next = Big(row->buy);
        EXPECT_EQ(NumberHelper::ToStringValue(next), row->buy) << count;  // the text reads back to itself
        // Cutting to three leading digits loses less than one part in a hundred, so a factor of
        // 2.1 stays above 2.07 and each price is still more than double the last.
        EXPECT_GT(next, price * 2) << count;
        price = next;
    }
}

TEST(GrowthPastTables, MergeCostHoleInsideTheTableAnswersNone) {
    MergeShipConfig config = CostTable(10);
    // Index 4 is the row with count 5, because the counts start at 1.
    config.DataCost.erase(config.DataCost.begin() + 4);  // count 5
    // Growth applies only past the end. A gap inside the table gives no row, so callers have to
    // test the optional before reading a price.
    EXPECT_FALSE(config.GetMergeShipCostData(5, BigInteger(1000)).has_value());
    EXPECT_TRUE(config.GetMergeShipCostData(6, BigInteger(1000)).has_value());
}

TEST(GrowthPastTables, AdmiralExperience) {
    LevelSelectConfig config;
    // Row n asks for 1000 + n experience, so the last of the 300 rows asks for 1300.
    for (int32_t level = 1; level <= 300; ++level) config.datas.push_back({level, 1000 + level});
    const float last = 1300.0f;
    struct Case {
        int32_t level;
        int32_t expected;
    };
    // A level takes the first row above it, and once it passes 300 the last count is multiplied by
    // 1.005 for each further level. Level 301 gives 1306.5, cut to 1306; level 302 gives about
    // 1313.03, cut to 1313. By level 5000 the product is far beyond 32 bits, and converting such a
    // float to an integer is undefined in C++, so it has to be held at the maximum first.
    const Case cases[] = {
        {5, 1006},     // the row of level 6
        {299, 1300},   // the last row is the first above 299
        {300, 1300},   // no row above: the last count, not yet grown
        {301, static_cast<int32_t>(last * 1.005f)},
        {302, static_cast<int32_t>(last * 1.005f * 1.005f)},
        {5000, std::numeric_limits<int32_t>::max()},  // held in range once it leaves it
    };
    for (const Case& c : cases) EXPECT_EQ(config.GetExpByLevel(c.level), c.expected) << c.level;

    // Repeated single-precision products, not a power computed once.
    float grown = last;
    // Each product is rounded to single precision before the next, 700 times over. A power
    // computed in one go can round differently and end on another integer.
    for (int32_t l = 301; l <= 1000; ++l) grown *= 1.005f;
    EXPECT_EQ(config.GetExpByLevel(1000), static_cast<int32_t>(grown));

    LevelSelectConfig shortTable;
    // Ten rows, far short of level 300. Growth is counted from level 300 and not from the end of
    // the table, so the levels in between keep the last row's 100.
    for (int32_t level = 1; level <= 10; ++level) shortTable.datas.push_back({level, 10 * level});
    EXPECT_EQ(shortTable.GetExpByLevel(5), 60);
    EXPECT_EQ(shortTable.GetExpByLevel(200), 100);  // flat until level 300
}

TEST(GrowthPastTables, AdsVipLevels) {
    VipAdsConfig config;
    // Values in each row are 10, 5 and 1 times the level, which makes it plain which row an answer
    // came from.
    for (int32_t level = 1; level <= 10; ++level) config.datas.push_back({level, 10 * level, 5 * level, level});
    struct Case {
        int32_t level;
        int32_t numAds, atk, hp;
    };
    // From level 11 to 12 the formula adds 100, 100 and 20. Carried down to level 0 the same line
    // would give -400, -900 and -180, which is why levels below the table take the first row
    // instead.
    const Case cases[] = {
        {12, 800, 300, 60},   // the formula above the last row
        {11, 700, 200, 40},
        {10, 100, 50, 10},    // the row itself
        {1, 10, 5, 1},
        {0, 10, 5, 1},        // below the first row the first row holds: never negative
        {-3, 10, 5, 1},
    };
    for (const Case& c : cases) {
        const VipAdsData row = config.GetAdsVipData(c.level);
        // The answer carries the level that was asked for, even where its values come from another
        // row or from the formula.
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(row.numAds, c.numAds) << c.level;
        EXPECT_EQ(row.atk, c.atk) << c.level;
        EXPECT_EQ(row.hp, c.hp) << c.level;
    }
    config.datas.erase(config.datas.begin() + 4);  // level 5
    // Unlike the merge costs, a gap here is filled: level 5 takes level 4's attack bonus, 4 times
    // 5. The result is a value with no way to say "none", so something has to stand in.
    EXPECT_EQ(config.GetAdsVipData(5).atk, 20);    // the row below it
}

// --- look-ups that answer none ------------------------------------------------------------------

TEST(TableLookUps, UnknownIdsAnswerNone) {
    engine::World world;
    LogCapture log(world);
    ConfigLoader loader(ShippedWith());
    auto config = loader.Load();
    const DataConfig& data = *config->dataConfig;
    // Look-ups that return a row answer null for an unknown id, while those that return a prefab
    // name answer an empty text. Callers need to check for the right one.
    EXPECT_EQ(config->mergeShipConfig->GetMergeShipData(999), nullptr);
    EXPECT_EQ(data.playerShipConfig->GetPlayerShipData(999), nullptr);
    EXPECT_EQ(data.playerShipConfig->GetPlayerShipData(0), nullptr);
    EXPECT_EQ(data.enemyConfig->GetEnemyData(999), nullptr);
    EXPECT_EQ(data.enemyConfig->GetBossData(-1), nullptr);
    EXPECT_EQ(config->waveConfig->GetWaveData(100000), nullptr);
    // Wave ids start at 1, so 0 is as unknown as an id past the end.
    EXPECT_EQ(config->waveConfig->GetWaveData(0), nullptr);
    // A negative index is refused here and not wrapped round, unlike the background look-up, where
    // -1 means the last set.
    EXPECT_EQ(data.statConfig->GetStat(-1), nullptr);
    EXPECT_EQ(config->prefabConfig->GetShipPrefab(0), "");
    EXPECT_EQ(config->prefabConfig->GetMergeShipPrefab(999), "");
    EXPECT_EQ(config->mergeShipConfig->GetUpFleetGemData(0), nullptr);

    // An empty table must be caught before the index is taken modulo the row count, which would
    // divide by zero.
    UpgradeConfig stats;
    EXPECT_EQ(stats.GetStat(TypeUpgrade::Atk), nullptr);
    EXPECT_EQ(stats.GetStat(0), nullptr);
    stats.statsData = {{TypeUpgrade::Atk, 1, 1, 0}, {TypeUpgrade::HP, 2, 2, 0}, {TypeUpgrade::CritChance, 3, 3, 0}};
    // Given a number, the look-up treats it as a position and wraps it: 7 modulo 3 rows is 1, the
    // HP row. Given a TypeUpgrade it searches for that type, so the absent AtkSpeed finds nothing.
    EXPECT_EQ(stats.GetStat(7)->type, TypeUpgrade::HP);  // index modulo the row count
    EXPECT_EQ(stats.GetStat(TypeUpgrade::AtkSpeed), nullptr);
}

TEST(TableLookUps, RowsFoundByTheirRules) {
    MergeShipConfig merge;
    // The row that applies is the last one whose count has been reached: 5 falls between 3 and 10
    // and takes 3, 50 takes the last row, and -1 is below the first count and takes none.
    merge.DataFleetGem = {{0, 10, 1}, {3, 20, 1}, {10, 40, 2}};
    EXPECT_EQ(merge.GetUpFleetGemData(5)->count, 3);
    EXPECT_EQ(merge.GetUpFleetGemData(50)->count, 10);
    EXPECT_EQ(merge.GetUpFleetGemData(-1), nullptr);

    PlayerShipConfig ships;
    ships.data = {{1, 0}, {2, 30}, {3, 60}};
    // 45 lies between the 30 of level 2 and the 60 of level 3 and gives the upper of the two.
    // Anything above the last row's 60 gives the maximum level, even though this table stops at 3.
    EXPECT_EQ(ships.GetShipLevel(45), 3);
    EXPECT_EQ(ships.GetShipLevel(61), PlayerShipConfig::MAX_SHIP_LEVEL);
    EXPECT_EQ(ships.GetExpBylevel(2), 30);
    EXPECT_EQ(ships.GetExpBylevel(50), 60);  // the last row's

    WaveConfig waves;
    // Halving with the remainder dropped puts ids 1 and 2 in level 1 and ids 3 and 4 in level 2.
    // Stages keep counting across levels, so stage 4 belongs to level 2.
    for (int32_t id = 1; id <= 4; ++id) {
        WaveData row;
        row.id = id;
        row.level = (id + 1) / 2;
        row.stage = id;
        waves.waveData.push_back(row);
    }
    EXPECT_EQ(waves.GetWaveData(3)->id, 3);
    // With two arguments the look-up goes by level and stage and not by id.
    EXPECT_EQ(waves.GetWaveData(2, 4)->id, 4);
    EXPECT_EQ(waves.GetMaxWave(1), 2);
}

TEST(TableLookUps, Expeditions) {
    engine::World world;
    LogCapture log(world);
    ExpeditionsConfig config;
    // Each siege has 100 times its level in health, so the three have 100, 200 and 300, or 600
    // together.
    for (int32_t level = 1; level <= 3; ++level) {
        ExpBaseSiege siege;
        siege.level = level;
        siege.hp = std::to_string(100 * level);
        siege.reward = std::to_string(level);
        config.baseSieges.push_back(siege);
        ExpBossFight boss;
        boss.level = level;
        config.bossFights.push_back(boss);
    }
    EXPECT_EQ(config.GetBossFightData(2)->level, 2);
    EXPECT_EQ(config.GetBossFightData(9)->level, 3);  // played as the last level
    EXPECT_EQ(config.GetCrystalHuntData(1), nullptr);  // an empty list
    // Levels are held at both ends: 0 gives the first siege, just as 9 gives the last boss.
    EXPECT_EQ(config.GetBaseSiegeData(0)->reward, "1");
    EXPECT_EQ(config.GetBaseSiegeData(3)->reward, "3");

    // The starting value of -1 shows whether the call writes to its output at all.
    BigInteger curHp(-1);
    // Damage is taken off siege by siege. Of 250, the first uses 100 and leaves 150 against the
    // second's 200, so level 2 is under way with 50 health left.
    EXPECT_EQ(config.GetLevelBaseSiege(BigInteger(250), curHp), 2);  // 100 + 200 > 250
    EXPECT_EQ(curHp, BigInteger(50));
    curHp = BigInteger(-1);
    // The damage equals the combined health, so no siege is left standing. The answer stays at the
    // last level and the output is not written, so a caller must give it a meaningful value
    // beforehand.
    EXPECT_EQ(config.GetLevelBaseSiege(BigInteger(600), curHp), 3);  // 600 is not exceeded
    EXPECT_EQ(curHp, BigInteger(-1));
}

// --- level-up cards ---------------------------------------------------------------------------

LevelSelectConfig Cards() {
    LevelSelectConfig config;
    // Seven stats with one card each. Attack and health are included so the tests can show that
    // the normal draw leaves them out.
    for (StatType type : {StatType::Atk, StatType::Hp, StatType::CritRate, StatType::CritDmg, StatType::AtkSpd,
                          StatType::HpRecover, StatType::IncomeBonus})
        config.data.push_back({type, 1, ""});
    return config;
}

TEST(LevelUpCards, TwoDifferentCardsTheFirstFromTheAttackStats) {
    engine::World world;
    const LevelSelectConfig config = Cards();
    std::set<StatType> firsts, seconds;
    // The draw is random, so it is repeated often enough for each possible card to turn up with
    // near certainty; the sets below rely on having seen them all.
    for (int i = 0; i < 400; ++i) {
        auto cards = config.GetNormalLevelSelectData();
        ASSERT_EQ(cards.size(), 2u);
        ASSERT_TRUE(cards[0] && cards[1]);
        EXPECT_NE(cards[0]->type, cards[1]->type);
        firsts.insert(cards[0]->type);
        seconds.insert(cards[1]->type);
    }
    EXPECT_EQ(firsts, (std::set<StatType>{StatType::AtkSpd, StatType::CritRate, StatType::CritDmg}));
    // The second card can be any of the three attack stats or HpRecover or IncomeBonus, as long as
    // it differs from the first. Atk is kept for the reward card.
    EXPECT_EQ(seconds.size(), 5u);
    EXPECT_EQ(config.GetRewardLevelSelectData()->type, StatType::Atk);
}

TEST(LevelUpCards, NeverOfferAStatAtItsCap) {
    engine::World world;
    const LevelSelectConfig config = Cards();
    const std::vector<StatType> capped = {StatType::AtkSpd, StatType::CritRate};
    for (int i = 0; i < 200; ++i) {
        auto cards = config.GetNormalLevelSelectData(capped);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->type, StatType::CritDmg);  // the only attack stat left
        // The two capped stats are out and CritDmg is taken by the first card, which leaves these
        // two.
        EXPECT_TRUE(cards[1]->type == StatType::HpRecover || cards[1]->type == StatType::IncomeBonus);
    }
    // With one stat left there is one card; with none, no card.
    auto one = config.GetNormalLevelSelectData(
        {StatType::AtkSpd, StatType::CritRate, StatType::CritDmg, StatType::HpRecover});
    // With the three attack stats capped, their place is not filled by a null entry; the list
    // simply gets shorter. Callers must go by its size and not assume two cards.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->type, StatType::IncomeBonus);
    EXPECT_TRUE(config
                    .GetNormalLevelSelectData({StatType::AtkSpd, StatType::CritRate, StatType::CritDmg,
                                               StatType::HpRecover, StatType::IncomeBonus})
                    .empty());
}

// --- the registry -----------------------------------------------------------------------------

TEST(Registry, BackgroundsAndTemplates) {
    engine::World world;
    LogCapture log(world);
    GameConfig config;
    config.CreatePool();  // without a template registry: nothing to do
    // With no backgrounds there is nothing to wrap the index over, so the answer is null.
    EXPECT_EQ(config.GetIslandSpriteData(0), nullptr);
    for (const char* name : {"a", "b", "c"}) {
        IslandSpriteData set;
        set.bgPrefab = name;
        config.islandSpriteData.push_back(set);
    }
    // The index wraps over the three sets: 7 modulo 3 is 1, giving "b". In C++ the remainder of -1
    // by 3 is -1, so a negative index needs the count added to reach 2, giving "c".
    EXPECT_EQ(config.GetIslandSpriteData(7)->bgPrefab, "b");
    EXPECT_EQ(config.GetIslandSpriteData(-1)->bgPrefab, "c");

    PrefabConfig prefabs;
    prefabs.shipPrefab = {"ship1", "ship2"};
    prefabs.aircraftPrefabs = {"air0", "air1"};
    prefabs.mergeShipPrefab = {"m1", "m2", "m3", "m4", "m5"};
    // Ships and merge ships are numbered from 1, while aircraft are numbered from 0, so number 1
    // means the first ship but the second aircraft.
    EXPECT_EQ(prefabs.GetShipPrefab(1), "ship1");
    EXPECT_EQ(prefabs.GetAircraftPrefab(1), "air1");
    EXPECT_EQ(prefabs.GetMergeShipPrefab(4), "m4");
    EXPECT_EQ(prefabs.maxMergeLevel(), 5);
    EXPECT_EQ(prefabs.GetAircraftPrefab(2), "");
}

}  // namespace

// --- the reward table -------------------------------------------------------------------------

// Every caller takes a kind's icon from its row without a fallback, so each fault is named at load.
TEST(ConfigFailure, ARewardKindWithoutARowOrAnIconIsReported) {
    engine::World world;
    LogCapture log(world);
    std::string rows;
    // Kinds 0 to 15 each once, but for kind 3 (left out) and kind 5 (no icon), and one row of no kind.
    for (int kind = 0; kind <= 15; ++kind) {
        // Leaving out kind 3 moves the later kinds up one place. Kind 5 therefore stands at index
        // 4, and the extra row after kind 15 stands at index 15.
        if (kind == 3) continue;
        // Each row can end with a comma because the row of kind 16 always follows.
        rows += "{\"type\": " + std::to_string(kind) + ", \"sprite\": \"" + (kind == 5 ? "" : "icon") + "\"}, ";
    }
    rows += "{\"type\": 16, \"sprite\": \"icon\"}";
    ConfigLoader loader(ShippedWith({{ConfigLoader::REWARDS, "{\"datas\": [" + rows + "]}"}}));
    loader.Load();
    std::vector<std::string> found;
    // The rewards table is outside our set, so its text comes purely from the replacement; the
    // errors of other tables are skipped.
    for (const ConfigError& e : loader.errors())
        if (e.file == ConfigLoader::REWARDS) found.push_back(e.field + ": " + e.message);
    // Faults within rows come first, in row order. The missing kind is known only after the whole
    // table has been gone through, so it comes last and names the list, not a row.
    EXPECT_EQ(found, (std::vector<std::string>{"datas[4].sprite: empty; the kind shows no icon",
                                               "datas[15].type: 16 is no reward kind",
                                               "datas: no row for reward kind 3"}))
        << ErrorsText(loader);
}

// --- the guided-quest chain ------------------------------------------------------------------

// A quest asked before its feature opens stalls the chain; one whose hint points at another
// kind's control misleads. Both name the row's kind.
TEST(ConfigFailure, AQuestChainThatStallsOrMisleadsItsHintsIsReported) {
    engine::World world;
    LogCapture log(world);
    std::string rows;
    for (int32_t q = 1; q <= 44; ++q) {
        // Quests with a hint get the kind that the hint points at and the others get DEFEAT, so
        // the chain has no faults apart from those planted below.
        MissionType kind = QuestChain::HintedKind(q).value_or(MissionType::DEFEAT);
        // Quest 10 comes before gear opens at quest 13, so it would stall. Quest 43 is late enough
        // for gear, so its one fault is the mismatch with its hint.
        if (q == 10 || q == 43) kind = MissionType::GEAR;  // before the summon panel; at a boss-fight hint
        if (q == 12) kind = MissionType::AIRCRAFT;          // before the aircraft tab
        if (!rows.empty()) rows += ", ";
        // The kind is written as its number, because that is how the table stores it. The line
        // break inside the raw string falls between members, where JSON allows it.
        rows += "{\"quest\": " + std::to_string(q) + R"(, "text": "", "description": "", "rewardType": 0,
                  "rewardAmount": 1, "type": )" + std::to_string(static_cast<int32_t>(kind)) + ", \"value\": 1}";
    }
    ConfigLoader loader(ShippedWith({{ConfigLoader::MISSIONS, "{\"datas\": [" + rows + "], \"docURL\": \"\"}"}}));
    loader.Load();
    std::vector<std::string> found;
    for (const ConfigError& e : loader.errors())
        if (e.file == ConfigLoader::MISSIONS) found.push_back(e.field + ": " + e.message);
    // Row indexes count from 0 and quests from 1, so quest 10 is reported at datas[9]. Kinds
    // appear by name in the messages although the table holds numbers.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "datas[9].type: quest 10 counts GEAR, which opens at quest 13; the chain would stall there",
                         "datas[11].type: quest 12 counts AIRCRAFT, which opens at quest 36; the chain would stall there",
                         "datas[42].type: quest 43 counts GEAR but its hint points at the control of BOSSFIGHT"}))
        << ErrorsText(loader);
}

// --- the summon tables ------------------------------------------------------------------------

TEST(ConfigFailure, SummonOddsThatCannotServeTheirSummonsAreReported) {
    engine::World world;
    LogCapture log(world);
    // Builds the smallest row that the gear and aircraft tables both accept; here only the id and
    // the grade matter.
    auto item = [](int id, int grade) {
        return "{\"id\": " + std::to_string(id) + ", \"grade\": " + std::to_string(grade) +
               ", \"name\": \"\", \"levels\": []}";
    };
    // Common has a weapon, an armour and an aircraft; Rare only a weapon; Epic nothing.
    const std::string gear = "{\"weapons\": [" + item(0, 0) + ", " + item(1, 2) + "], \"armors\": [" + item(0, 0) +
                             "], \"listSpriteWeapon\": [], \"listSpriteArmor\": [], \"gearTypeDatas\": [], \"docURL\": \"\"}";
    const std::string aircraft = "{\"aircrafts\": [" + item(0, 0) + "], \"listAircraftSpr\": [], \"unlockData\": [], \"docURL\": \"\"}";
    // Positions in a rate list are grades, so rate[2] is Rare and rate[3] is Epic. Level 1 is
    // valid. Level 2 has eight entries and gives Rare a chance; the last row skips level 3 and
    // gives Epic a chance. Grade 1 has no items at all, but its rate is 0 everywhere here, so it
    // is not reported.
    const std::string summon = R"({"rarityRateDatas": [
            {"level": 1, "exp": 0, "rate": [5, 0, 0, 0]},
            {"level": 2, "exp": 10, "rate": [5, 0, 1, 0, 0, 0, 0, 0]},
            {"level": 4, "exp": 20, "rate": [5, 0, 0, 2]}],
        "rarityData": [], "rankData": [], "docURL": ""})";
    // The odds are checked against the items that exist, so the gear and aircraft tables have to
    // be replaced along with the summon table.
    ConfigLoader loader(ShippedWith({{ConfigLoader::SHOP_SUMMON, summon},
                                     {ConfigLoader::GEAR, gear},
                                     {ConfigLoader::AIRCRAFT, aircraft},
                                     {ConfigLoader::TAP_DAMGE, std::string(R"({"rates": [{"level": 1, "exp": 5,
                                         "rate": [1, 1, 1, 1, 1, 1, 1, 1]}]})")}}));
    loader.Load();
    std::set<std::string> fields;
    std::string rareMessage;
    for (const ConfigError& e : loader.errors()) {
        // Takes every error of the summon table, plus those whose path starts with "rates", which
        // brings in the tap table's list of eight entries.
        if (e.file == ConfigLoader::SHOP_SUMMON || e.field.rfind("rates", 0) == 0) fields.insert(e.field);
        if (e.field == "rarityRateDatas[1].rate[2]") rareMessage = e.message;
    }
    EXPECT_EQ(fields, (std::set<std::string>{"rarityRateDatas[1].rate", "rarityRateDatas[1].rate[2]",
                                             "rarityRateDatas[2].level", "rarityRateDatas[2].rate[3]", "rates[0].rate"}))
        << ErrorsText(loader);
    // The message names the item kinds that Rare lacks. Weapons are not among them, since the gear
    // above holds one Rare weapon.
    EXPECT_NE(rareMessage.find("no armor, aircraft"), std::string::npos) << rareMessage;
}

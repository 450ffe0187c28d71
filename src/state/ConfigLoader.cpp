#include "state/ConfigLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "core/JsonFields.h"
#include "core/NumberHelper.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/crate/CrateConfig.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyspin/DailySpinConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/quests/MissionConfig.h"
#include "features/research/ResearchConfig.h"
#include "features/reward/RewardConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "features/traits/TraitConfig.h"
#include "modes/TapDamgeConfig.h"

namespace Drovik {

namespace {

// nlohmann's get_to only exists for types that declare a JSON form; a feature table whose
// class has none yet is left at its default.
template <class T>
concept JsonTable = requires(const nlohmann::ordered_json& j, T& t) { j.get_to(t); };

std::string At(const std::string& list, size_t i) {
    std::string at = list;
    at += '[';
    at += std::to_string(i);
    at += ']';
    return at;
}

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
    while (letters < 2 && letters < text.size() && NumberHelper::IsCharacter(text[text.size() - 1 - letters]))
        ++letters;
    return letters > 0 && NumberHelper::TryParseFloat(text.substr(0, text.size() - letters), f);
}

}  // namespace

ConfigLoader::TextSource ConfigLoader::FromResources() {
    return [](const std::string& file) { return engine::Resources::LoadText(file); };
}

ConfigLoader::TextSource ConfigLoader::FromFolder(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& file) -> std::optional<std::string> {
        std::ifstream in(folder / file, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

ConfigLoader::ConfigLoader(TextSource source) : m_source(std::move(source)) {}

std::shared_ptr<GameConfig> ConfigLoader::Load() {
    m_errors.clear();
    m_failedTables.clear();
    auto feature = [this]<class T>(std::shared_ptr<T>& slot, const char* file) {
        if constexpr (JsonTable<T>)
            slot = LoadTable<T>(file);
        else
            slot = std::make_shared<T>();
    };

    std::shared_ptr<GameConfig> config = LoadTable<GameConfig>(GAME);
    config->prefabConfig = LoadTable<PrefabConfig>(PREFABS);
    config->vfxConfig = LoadTable<VFXConfig>(VFX);
    config->waveConfig = LoadTable<WaveConfig>(WAVES);
    config->mergeShipConfig = LoadTable<MergeShipConfig>(MERGE_SHIPS);
    feature(config->shopSummonConfig, SHOP_SUMMON);
    feature(config->rewardConfig, REWARDS);
    feature(config->crateConfig, CRATES);
    feature(config->dailySpinConfig, DAILY_SPIN);
    feature(config->tapDamgeConfig, TAP_DAMGE);

    auto data = std::make_shared<DataConfig>();
    data->enemyConfig = LoadTable<EnemyConfig>(ENEMIES);
    data->playerConfig = LoadTable<PlayerConfig>(PLAYER);
    data->statConfig = LoadTable<UpgradeConfig>(STATS);
    feature(data->gearConfig, GEAR);
    feature(data->aircraftConfig, AIRCRAFT);
    data->playerShipConfig = LoadTable<PlayerShipConfig>(PLAYER_SHIPS);
    data->levelSelectConfig = LoadTable<LevelSelectConfig>(LEVEL_SELECT);
    data->expeditionConfig = LoadTable<ExpeditionsConfig>(EXPEDITIONS);
    feature(data->missionConfig, MISSIONS);
    feature(data->blessingConfig, BLESSINGS);
    data->vipAdsConfig = LoadTable<VipAdsConfig>(VIP_ADS);
    feature(data->researchConfig, RESEARCH);
    feature(data->salvageConfig, SALVAGE);
    feature(data->dailyQuestConfig, DAILY_QUESTS);
    feature(data->masteryConfig, MASTERY);
    feature(data->traitConfig, TRAITS);
    feature(data->accessoriesConfig, ACCESSORIES);
    config->dataConfig = data;

    Check(*config);
    return config;
}

bool ConfigLoader::ReadTable(const std::string& file, const std::function<void(const Tree&)>& read,
                             const std::function<void(Tree&)>& write) {
    std::optional<Tree> tree = ReadTree(file);
    if (!tree) {
        m_failedTables.push_back(file);
        return true;
    }
    try {
        read(*tree);
    } catch (const std::exception& e) {
        ReportReadFailure(file, e);
        m_failedTables.push_back(file);
        return false;
    }
    Tree table;
    write(table);
    CheckMembers(file, table, *tree, "");
    return true;
}

std::optional<ConfigLoader::Tree> ConfigLoader::ReadTree(const std::string& file) {
    std::optional<std::string> text = m_source ? m_source(file) : std::nullopt;
    if (!text) {
        Error(file, "", "missing table; using an empty one");
        return std::nullopt;
    }
    if (!engine::JsonDepthWithin(*text)) {
        Error(file, "", "nested deeper than " + std::to_string(engine::JSON_MAX_DEPTH) + " levels; using an empty one");
        return std::nullopt;
    }
    try {
        Tree tree = Tree::parse(*text);
        if (!tree.is_object()) {
            Error(file, "", std::string("the table is a JSON ") + tree.type_name() + ", not an object; using an empty one");
            return std::nullopt;
        }
        return tree;
    } catch (const std::exception& e) {
        Error(file, "", std::string("not readable JSON (") + e.what() + "); using an empty one");
        return std::nullopt;
    }
}

void ConfigLoader::ReportReadFailure(const std::string& file, const std::exception& e) {
    if (const auto* field = dynamic_cast<const JsonFields::ReadError*>(&e))
        Error(file, field->path(), field->reason() + "; using an empty table");
    else
        Error(file, "", std::string(e.what()) + "; using an empty table");
}

void ConfigLoader::CheckMembers(const std::string& file, const Tree& table, const Tree& text, const std::string& path) {
    auto join = [&path](const std::string& inner) { return path.empty() ? inner : JsonFields::ReadError::Join(path, inner); };
    if (table.is_object() && text.is_object()) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            auto found = text.find(it.key());
            if (found == text.end())
                Error(file, join(it.key()), "missing; the default is kept");
            else
                CheckMembers(file, it.value(), *found, join(it.key()));
        }
        for (auto it = text.begin(); it != text.end(); ++it)
            if (!table.contains(it.key())) Warning(file, join(it.key()), "not a member of the table; ignored");
    } else if (table.is_array() && text.is_array()) {
        for (size_t i = 0; i < std::min(table.size(), text.size()); ++i)
            CheckMembers(file, table[i], text[i], join(At("", i)));
    }
}

void ConfigLoader::Error(const std::string& file, const std::string& field, const std::string& message) {
    m_errors.push_back({file, field, message});
    engine::Log::Error("ConfigLoader: " + m_errors.back().ToString());
}

void ConfigLoader::Warning(const std::string& file, const std::string& field, const std::string& message) {
    engine::Log::Warning("ConfigLoader: " + ConfigError{file, field, message}.ToString());
}

// The rules the look-ups and their callers rely on, table by table.
void ConfigLoader::Check(GameConfig& config) {
    auto rows = [this](const char* file, const char* list, size_t count) {
        if (count == 0) Error(file, list, "no rows; the table needs at least one");
    };
    auto number = [this](const char* file, const std::string& field, const std::string& text) {
        if (!IsNumberText(TrimmedPercent(text))) Error(file, field, "\"" + text + "\" is not a number; it reads as 0");
    };
    // Levels or counts 1, 2, 3, ... in table order (the look-ups and their callers find rows by them).
    auto sequence = [this](const char* file, const std::string& list, const std::vector<int32_t>& keys, int32_t from,
                           const char* key) {
        // In 64 bits: a first key near the top of the 32-bit range must not overflow.
        for (size_t i = 0; i < keys.size(); ++i)
            if (const int64_t expected = int64_t{from} + static_cast<int64_t>(i); keys[i] != expected) {
                Error(file, At(list, i) + "." + key,
                      std::to_string(keys[i]) + " breaks the run from " + std::to_string(from) + " (expected " +
                          std::to_string(expected) + ")");
                return;
            }
    };
    auto keys = [](const auto& list, auto member) {
        std::vector<int32_t> out;
        for (const auto& row : list) out.push_back(row.*member);
        return out;
    };

    // Shooters copy these templates; a null one would reach them as nothing to copy.
    auto shotTemplate = [this](const char* file, std::shared_ptr<ShootInfo>& shot) {
        if (shot) return;
        Error(file, "shootInfoDefault", "null; using a default shot record");
        shot = std::make_shared<ShootInfo>();
    };
    shotTemplate(MERGE_SHIPS, config.mergeShipConfig->shootInfoDefault);
    shotTemplate(ENEMIES, config.dataConfig->enemyConfig->shootInfoDefault);

    if (config.islandSpriteData.empty()) Error(GAME, "islandSpriteData", "no background set; at least one is needed");

    const MergeShipConfig& merge = *config.mergeShipConfig;
    rows(MERGE_SHIPS, "Data", merge.Data.size());
    sequence(MERGE_SHIPS, "Data", keys(merge.Data, &MergeShipData::level), 1, "level");
    for (size_t i = 0; i < merge.Data.size(); ++i) {
        number(MERGE_SHIPS, At("Data", i) + ".ownedEffect", merge.Data[i].ownedEffect);
        number(MERGE_SHIPS, At("Data", i) + ".atkModifier", merge.Data[i].atkModifier);
        number(MERGE_SHIPS, At("Data", i) + ".baseAtk", merge.Data[i].baseAtk);
    }
    rows(MERGE_SHIPS, "DataCost", merge.DataCost.size());
    if (!merge.DataCost.empty())
        sequence(MERGE_SHIPS, "DataCost", keys(merge.DataCost, &MergeShipCostData::count), merge.DataCost.front().count,
                 "count");
    for (size_t i = 0; i < merge.DataCost.size(); ++i) {
        number(MERGE_SHIPS, At("DataCost", i) + ".buy", merge.DataCost[i].buy);
        number(MERGE_SHIPS, At("DataCost", i) + ".merge", merge.DataCost[i].merge);
    }
    // The fleet-size popup reads the row of the first upgrade (count 1) unconditionally.
    if (!merge.GetUpFleetGemData(1)) Error(MERGE_SHIPS, "DataFleetGem", "no row for the first upgrade (count 1 or less)");
    const int32_t mergeLevels = config.prefabConfig->maxMergeLevel();
    if (mergeLevels > static_cast<int32_t>(merge.Data.size()))
        Error(PREFABS, "mergeShipPrefab",
              std::to_string(mergeLevels) + " merge levels but " + MERGE_SHIPS + " has " +
                  std::to_string(merge.Data.size()) + " rows");

    const PlayerShipConfig& ships = *config.dataConfig->playerShipConfig;
    rows(PLAYER_SHIPS, "data", ships.data.size());
    rows(PLAYER_SHIPS, "shipData", ships.shipData.size());
    // The battle record keys unlock progress by row index + 1, so ids run 1, 2, 3, ...
    sequence(PLAYER_SHIPS, "shipData", keys(ships.shipData, &PlayerShipData::id), 1, "id");
    for (ShipTalent talent : {ShipTalent::Hp, ShipTalent::Gold, ShipTalent::Atk, ShipTalent::CritDamge})
        if (std::none_of(ships.talentDatas.begin(), ships.talentDatas.end(),
                         [talent](const TalentData& row) { return row.talent == talent; }))
            Error(PLAYER_SHIPS, "talentDatas", "no row for talent " + std::to_string(static_cast<int32_t>(talent)));
    if (static_cast<int32_t>(config.prefabConfig->shipPrefab.size()) < static_cast<int32_t>(ships.shipData.size()))
        Error(PREFABS, "shipPrefab", "fewer templates than " + std::string(PLAYER_SHIPS) + " has ships");

    const LevelSelectConfig& levels = *config.dataConfig->levelSelectConfig;
    rows(LEVEL_SELECT, "datas", levels.datas.size());
    for (StatType type : {StatType::Atk, StatType::CritRate, StatType::CritDmg, StatType::AtkSpd, StatType::HpRecover,
                          StatType::IncomeBonus})
        if (!levels.GetLevelSelectData(type))
            Error(LEVEL_SELECT, "data", "no card for stat " + std::to_string(static_cast<int32_t>(type)));

    const UpgradeConfig& stats = *config.dataConfig->statConfig;
    if (!stats.GetStat(TypeUpgrade::Atk)) Error(STATS, "statsData", "no row for Atk");
    if (!stats.GetStat(TypeUpgrade::HP)) Error(STATS, "statsData", "no row for HP");

    rows(VIP_ADS, "datas", config.dataConfig->vipAdsConfig->datas.size());

    const EnemyConfig& enemies = *config.dataConfig->enemyConfig;
    const WaveConfig& waves = *config.waveConfig;
    rows(WAVES, "waveData", waves.waveData.size());
    sequence(WAVES, "waveData", keys(waves.waveData, &WaveData::id), 1, "id");
    for (size_t i = 0; i < waves.waveData.size(); ++i) {
        const WaveData& row = waves.waveData[i];
        const std::string at = At("waveData", i);
        number(WAVES, at + ".bossHp", row.bossHp);
        number(WAVES, at + ".bossAtk", row.bossAtk);
        number(WAVES, at + ".enemyHp", row.enemyHp);
        number(WAVES, at + ".enemyAtk", row.enemyAtk);
        number(WAVES, at + ".enemyGold", row.enemyGold);
        if (!enemies.GetEnemyData(row.enemyId))
            Error(WAVES, at + ".enemyId", std::to_string(row.enemyId) + " is not an enemy of " + ENEMIES);
        if (!enemies.GetBossData(row.bossId))
            Error(WAVES, at + ".bossId", std::to_string(row.bossId) + " is not a boss of " + ENEMIES);
    }

    const ExpeditionsConfig& expeditions = *config.dataConfig->expeditionConfig;
    auto expedition = [&](const char* list, const auto& table) {
        rows(EXPEDITIONS, list, table.size());
        sequence(EXPEDITIONS, list, keys(table, &ExpeditionData::level), 1, "level");
        for (size_t i = 0; i < table.size(); ++i) {
            number(EXPEDITIONS, At(list, i) + ".reward", table[i].reward);
            number(EXPEDITIONS, At(list, i) + ".hp", table[i].hp);
            if constexpr (requires { table[i].atk; }) number(EXPEDITIONS, At(list, i) + ".atk", table[i].atk);
        }
    };
    expedition("bossFights", expeditions.bossFights);
    expedition("crystalHunts", expeditions.crystalHunts);
    expedition("baseSieges", expeditions.baseSieges);
    expedition("hydraAssaults", expeditions.hydraAssaults);
}

}  // namespace Drovik

#include "state/ConfigLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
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

}  // namespace Drovik

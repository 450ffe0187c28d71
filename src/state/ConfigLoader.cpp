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

namespace {

using Tree = nlohmann::ordered_json;

// The member of `object` named `key`. Both trees of a check usually list a record's members in
// the same order, so the member at `position` is tried before the search; keys of a tree are
// unique, so the answer is the search's.
const Tree* MemberAt(const Tree& object, size_t position, const std::string& key) {
    const auto& members = object.get_ref<const Tree::object_t&>();
    if (position < members.size()) {
        const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(position));
        if (member.first == key) return &member.second;
    }
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// `path` grows by one member or list position per level and is cut back on the way out, so
// the walk copies a path only to report it. `report(missing, path)` hears a member the text
// lacks (missing) or one the table does not know.
template <class Report>
void CompareMembers(const Tree& table, const Tree& text, std::string& path, const Report& report) {
    const size_t outer = path.size();
    // As JsonFields::ReadError::Join, with an empty outer path giving the inner one.
    auto enter = [&path, outer](const std::string& inner) {
        if (outer == 0 || inner.empty() || inner.front() == '[') path += inner;
        else {
            path += '.';
            path += inner;
        }
    };
    if (table.is_object() && text.is_object()) {
        size_t position = 0;
        for (auto it = table.begin(); it != table.end(); ++it, ++position) {
            const Tree* found = MemberAt(text, position, it.key());
            enter(it.key());
            if (!found) report(true, path);
            else if (it.value().is_structured()) CompareMembers(it.value(), *found, path, report);
            path.resize(outer);
        }
        position = 0;
        for (auto it = text.begin(); it != text.end(); ++it, ++position)
            if (!MemberAt(table, position, it.key())) {
                enter(it.key());
                report(false, path);
                path.resize(outer);
            }
    } else if (table.is_array() && text.is_array()) {
        for (size_t i = 0; i < std::min(table.size(), text.size()); ++i) {
            if (!table[i].is_structured()) continue;
            path += '[';
            path += std::to_string(i);
            path += ']';
            CompareMembers(table[i], text[i], path, report);
            path.resize(outer);
        }
    }
}

}  // namespace

void ConfigLoader::CheckMembers(const std::string& file, const Tree& table, const Tree& text, const std::string& path) {
    std::string at = path;
    CompareMembers(table, text, at, [this, &file](bool missing, const std::string& field) {
        if (missing) Error(file, field, "missing; the default is kept");
        else Warning(file, field, "not a member of the table; ignored");
    });
}

void ConfigLoader::Error(const std::string& file, const std::string& field, const std::string& message) {
    m_errors.push_back({file, field, message});
    engine::Log::Error("ConfigLoader: " + m_errors.back().ToString());
}

void ConfigLoader::Warning(const std::string& file, const std::string& field, const std::string& message) {
    engine::Log::Warning("ConfigLoader: " + ConfigError{file, field, message}.ToString());
}

}  // namespace Drovik

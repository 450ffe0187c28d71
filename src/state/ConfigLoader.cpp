/*
 * Loads the configuration tables in stages: the calling thread fetches the texts one by one, a few
 * threads parse them and fill the tables, and the calling thread then reports, links the tables
 * into one `GameConfig` and checks them. A worker writes into the `PendingTable` it took, so the
 * loader's own error lists are touched only on the calling thread. Unreadable content costs a
 * table its data but not the load. An exception from the text source stops later fetches and
 * leaves `Finish` once the tables before it are reported.
 */
#include "state/ConfigLoader.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/LogHold.h"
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
    // `LoadTable` does not clear these lists, so what it reports is added to the problems of the
    // `Load` before it.
    m_errors.clear();
    m_failedTables.clear();
    m_misplays.clear();
    // The tables in load order; each is fetched as it is added.
    std::vector<std::unique_ptr<PendingTable>> tables;
    bool stopped = false;
    auto table = [&]<class T>(const char* file) -> std::shared_ptr<T>* {
        auto pending = std::make_unique<Table<T>>(file);
        Fetch(*pending, stopped);
        // The table lives on the heap, so this address survives the move of `pending` and any
        // growth of `tables`. It points at the shared pointer, not at the config, because `Reset`
        // may put a new object there later.
        std::shared_ptr<T>* value = &pending->value;
        tables.push_back(std::move(pending));
        return value;
    };
    // A feature table whose class has no JSON form yet is its default, and its file is not read.
    std::vector<std::shared_ptr<void>> defaults;
    auto feature = [&]<class T>(const char* file) -> std::shared_ptr<T>* {
        if constexpr (JsonTable<T>) {
            return table.template operator()<T>(file);
        } else {
            auto slot = std::make_shared<std::shared_ptr<T>>(std::make_shared<T>());
            defaults.push_back(slot);
            return slot.get();
        }
    };

    std::shared_ptr<GameConfig>* game = table.operator()<GameConfig>(GAME);
    auto* prefabs = table.operator()<PrefabConfig>(PREFABS);
    auto* vfx = table.operator()<VFXConfig>(VFX);
    auto* waves = table.operator()<WaveConfig>(WAVES);
    auto* mergeShips = table.operator()<MergeShipConfig>(MERGE_SHIPS);
    auto* shopSummon = feature.operator()<ShopSummonConfig>(SHOP_SUMMON);
    auto* rewards = feature.operator()<RewardConfig>(REWARDS);
    auto* crates = feature.operator()<CrateConfig>(CRATES);
    auto* dailySpin = feature.operator()<DailySpinConfig>(DAILY_SPIN);
    auto* tapDamge = feature.operator()<TapDamgeConfig>(TAP_DAMGE);
    auto* enemies = table.operator()<EnemyConfig>(ENEMIES);
    auto* player = table.operator()<PlayerConfig>(PLAYER);
    auto* stats = table.operator()<UpgradeConfig>(STATS);
    auto* gear = feature.operator()<GearConfig>(GEAR);
    auto* aircraft = feature.operator()<AircraftConfig>(AIRCRAFT);
    auto* playerShips = table.operator()<PlayerShipConfig>(PLAYER_SHIPS);
    auto* levelSelect = table.operator()<LevelSelectConfig>(LEVEL_SELECT);
    auto* expeditions = table.operator()<ExpeditionsConfig>(EXPEDITIONS);
    auto* missions = feature.operator()<MissionConfig>(MISSIONS);
    auto* blessings = feature.operator()<BlessingConfig>(BLESSINGS);
    auto* vipAds = table.operator()<VipAdsConfig>(VIP_ADS);
    auto* research = feature.operator()<ResearchConfig>(RESEARCH);
    auto* salvage = feature.operator()<SalvageConfig>(SALVAGE);
    auto* dailyQuests = feature.operator()<DailyQuestConfig>(DAILY_QUESTS);
    auto* mastery = feature.operator()<MasteryConfig>(MASTERY);
    auto* traits = feature.operator()<TraitConfig>(TRAITS);
    auto* accessories = feature.operator()<AccessoriesConfig>(ACCESSORIES);

    std::vector<PendingTable*> order;
    for (const auto& pending : tables) order.push_back(pending.get());
    Finish(order);

    // The slots are read only after `Finish`: a table that failed has had its object replaced by
    // then, and a pointer copied earlier would still hold the half-read one.
    std::shared_ptr<GameConfig> config = *game;
    config->prefabConfig = *prefabs;
    config->vfxConfig = *vfx;
    config->waveConfig = *waves;
    config->mergeShipConfig = *mergeShips;
    config->shopSummonConfig = *shopSummon;
    config->rewardConfig = *rewards;
    config->crateConfig = *crates;
    config->dailySpinConfig = *dailySpin;
    config->tapDamgeConfig = *tapDamge;
    auto data = std::make_shared<DataConfig>();
    data->enemyConfig = *enemies;
    data->playerConfig = *player;
    data->statConfig = *stats;
    data->gearConfig = *gear;
    data->aircraftConfig = *aircraft;
    data->playerShipConfig = *playerShips;
    data->levelSelectConfig = *levelSelect;
    data->expeditionConfig = *expeditions;
    data->missionConfig = *missions;
    data->blessingConfig = *blessings;
    data->vipAdsConfig = *vipAds;
    data->researchConfig = *research;
    data->salvageConfig = *salvage;
    data->dailyQuestConfig = *dailyQuests;
    data->masteryConfig = *mastery;
    data->traitConfig = *traits;
    data->accessoriesConfig = *accessories;
    config->dataConfig = data;

    // Runs last because the checks follow pointers from one table into another, `dataConfig` among
    // them, and several do so without a null test.
    Check(*config);
    return config;
}

void ConfigLoader::Fetch(PendingTable& table, bool& stopped) {
    if (stopped) return;
    table.fetched = true;
    // What the source logs is reported with its table.
    engine::LogHold hold(table.lines);
    try {
        table.text = m_source ? m_source(table.file) : std::nullopt;
    } catch (...) {
        table.thrown = std::current_exception();
        stopped = true;
    }
}

namespace {

// The threads a load may use: the machine's cores, at most three, or what TIDEWAR_LOAD_WORKERS
// says (1: none but the loading thread), for an emulator that cannot run threads. The biggest
// table alone sets how long a load takes, and two threads read all the others meanwhile: each
// thread more only adds a heap of its own to the start-up's peak memory.
size_t LoadWorkers() {
    constexpr size_t MAX_WORKERS = 3;
    // `hardware_concurrency` may answer 0 when the count is unknown, which becomes 1. Eight cores
    // give 3 workers, two give 2.
    size_t workers = std::min(static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency())), MAX_WORKERS);
    if (const char* asked = std::getenv("TIDEWAR_LOAD_WORKERS")) {
        char* end = nullptr;
        const long n = std::strtol(asked, &end, 10);
        // The whole text must be a number: "2" gives 2 and "8" is cut to 3, while "0" and "2x"
        // leave the count from the cores in place with a warning.
        if (end != asked && *end == '\0' && n >= 1) workers = std::min(static_cast<size_t>(n), MAX_WORKERS);
        else engine::Log::Warning(std::string("ConfigLoader: TIDEWAR_LOAD_WORKERS='") + asked +
                                  "' is not a count of 1 or more; ignored");
    }
    return workers;
}

// Reads `tables` with `read(table)`, the biggest texts first, on a few worker threads, or on
// this one when there is no core or table to share.
template <class Table, class Read>
void ReadConcurrently(const std::vector<Table*>& tables, const Read& read) {
    std::vector<Table*> order = tables;
    // Biggest first, so a long text is not started last while the other threads have run out of
    // work. A missing text counts as size 0, and equal sizes keep their load order.
    std::stable_sort(order.begin(), order.end(), [](const Table* a, const Table* b) {
        return (a->text ? a->text->size() : 0) > (b->text ? b->text->size() : 0);
    });
    const size_t workers = std::min(LoadWorkers(), order.size());
    if (workers <= 1) {
        for (Table* table : order) read(*table);
        return;
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        // `next++` hands each index to one thread only, so no table is read twice and no lock is
        // needed. With three tables and two threads the indexes 0, 1 and 2 go to whichever thread
        // asks first, and each thread stops at its first index of 3 or more.
        for (size_t i = next++; i < order.size(); i = next++) read(*order[i]);
    };
    std::vector<std::thread> threads;
    // The calling thread is one of the workers, hence one fewer. Reserving first means
    // `emplace_back` need not reallocate, which could throw while started threads are still
    // unjoined and so end the program.
    threads.reserve(workers - 1);
    for (size_t i = 1; i < workers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those running, and this one, share the rest
        }
    }
    // The calling thread takes tables too, so the list is finished even if no thread could be
    // started.
    work();
    // `work` holds references to `next`, `order` and `read`, so the threads must end before this
    // function returns. After the joins the caller can read the results without locking.
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

void ConfigLoader::Finish(const std::vector<PendingTable*>& tables) {
    std::vector<PendingTable*> read;
    for (PendingTable* table : tables)
        if (table->fetched && !table->thrown) read.push_back(table);
    ReadConcurrently(read, [](PendingTable& table) {
        // A worker has no world: its lines wait for the report below.
        engine::LogHold hold(table.lines);
        // An exception that left a worker thread would end the program. `ReadTable` turns standard
        // exceptions from parsing and filling into table errors; whatever else escapes it is
        // stored with its table for the calling thread.
        try {
            ReadTable(table);
        } catch (...) {
            table.thrown = std::current_exception();
        }
        table.text.reset();
    });
    for (PendingTable* table : tables) {
        // Fetches stop for good at the first throw, so no table after this one was fetched either.
        if (!table->fetched) break;
        engine::LogHold::Replay(table->lines);
        m_errors.insert(m_errors.end(), table->errors.begin(), table->errors.end());
        if (table->failed) m_failedTables.push_back(table->file);
        // The held lines and errors go out first, so the log shows what led up to the exception.
        // Tables later in the order are then not reported, even if they were read.
        if (table->thrown) std::rethrow_exception(table->thrown);
    }
}

void ConfigLoader::ReadTable(PendingTable& table) {
    std::optional<Tree> tree = ReadTree(table);
    if (!tree) {
        table.failed = true;
        return;
    }
    try {
        table.Read(*tree);
    } catch (const std::exception& e) {
        ReportReadFailure(table, e);
        table.failed = true;
        // Reading may have filled part of the table before it threw; a fresh default keeps those
        // members out of the game.
        table.Reset();
        return;
    }
    // Reached only by a table that read. A missing member is listed as an error and an unknown one
    // is only logged; neither marks the table failed, so its rules are still checked.
    table.CompareMembers(*tree, [&table](bool missing, const std::string& field) {
        if (missing) TableError(table, field, "missing; the default is kept");
        else TableWarning(table, field, "not a member of the table; ignored");
    });
}

std::optional<ConfigLoader::Tree> ConfigLoader::ReadTree(PendingTable& table) {
    const std::optional<std::string>& text = table.text;
    if (!text) {
        TableError(table, "", "missing table; using an empty one");
        return std::nullopt;
    }
    if (!engine::JsonDepthWithin(*text)) {
        TableError(table, "",
                   "nested deeper than " + std::to_string(engine::JSON_MAX_DEPTH) + " levels; using an empty one");
        return std::nullopt;
    }
    try {
        Tree tree = Tree::parse(*text);
        // `text` refers to this same optional, so it must not be read from here on.
        table.text.reset();  // all of it is in the tree now: not both at once at the load's peak
        if (!tree.is_object()) {
            TableError(table, "",
                       std::string("the table is a JSON ") + tree.type_name() + ", not an object; using an empty one");
            return std::nullopt;
        }
        return tree;
    } catch (const std::exception& e) {
        TableError(table, "", std::string("not readable JSON (") + e.what() + "); using an empty one");
        return std::nullopt;
    }
}

void ConfigLoader::ReportReadFailure(PendingTable& table, const std::exception& e) {
    if (const auto* field = dynamic_cast<const JsonFields::ReadError*>(&e))
        TableError(table, field->path(), field->reason() + "; using an empty table");
    else
        TableError(table, "", std::string(e.what()) + "; using an empty table");
}

void ConfigLoader::TableError(PendingTable& table, const std::string& field, const std::string& message) {
    // Written to the table and not to `m_errors`, since several workers may report at once;
    // `Finish` copies it over in load order.
    table.errors.push_back({table.file, field, message});
    engine::Log::Error("ConfigLoader: " + table.errors.back().ToString());
}

void ConfigLoader::TableWarning(PendingTable& table, const std::string& field, const std::string& message) {
    engine::Log::Warning("ConfigLoader: " + ConfigError{table.file, field, message}.ToString());
}

void ConfigLoader::Error(const std::string& file, const std::string& field, const std::string& message) {
    // Goes straight to `m_errors`, as the checks run on the calling thread after the workers have
    // ended.
    m_errors.push_back({file, field, message});
    engine::Log::Error("ConfigLoader: " + m_errors.back().ToString());
}


}  // namespace Drovik

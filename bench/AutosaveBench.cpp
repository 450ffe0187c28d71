/*
 * Measures what DataController::SaveData costs with the player record and four registered records,
 * first in memory, then on SQLite with unchanged data, then on SQLite with a change before each
 * save. AutosaveScene builds the world and registers the records; Run saves once untimed and then
 * times the repeats. The third benchmark follows the same pattern but edits the pooled player
 * record inside its loop. Each SQLite run has a temporary folder of its own, removed once the
 * scene is gone.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/BigIntegerJson.h"
#include "core/EventController.h"
#include "core/JsonFields.h"
#include "core/OrderedMap.h"
#include "core/Pool.h"
#include "core/StaticObjectsContainer.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"
#include "engine/World.h"
#include "services/ServicesController.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"

namespace {

// Records shaped like the game's larger ones: an inventory of owned items and a keyed
// progress table with big numbers.
struct BenchItem {
    int32_t id = 0;
    int32_t level = 1;
    int32_t shard = 0;
    // Lists the fields the JSON conversion covers, so a field added to the struct must be named
    // here too before it counts in the measured save.
    DROVIK_JSON_FIELDS(BenchItem, id, level, shard)
};

struct BenchInventorySave {
    std::vector<BenchItem> weaponOwns, armorOwns, aircraftOwns;
    Drovik::OrderedMap<std::string, int32_t> dictSaveMergeShip;
    Drovik::BigInteger cyrstal = 0;
    DROVIK_JSON_FIELDS(BenchInventorySave, weaponOwns, armorOwns, aircraftOwns, dictSaveMergeShip, cyrstal)
};

struct BenchProgressSave {
    Drovik::OrderedMap<std::string, int64_t> nodeTimes;
    std::vector<Drovik::BigInteger> gold;
    DROVIK_JSON_FIELDS(BenchProgressSave, nodeTimes, gold)
};

std::shared_ptr<BenchInventorySave> Inventory() {
    auto save = std::make_shared<BenchInventorySave>();
    for (int32_t i = 0; i < 60; ++i) {
        // The braces fill id, level and shard by position, so the field order of BenchItem
        // matters. With 60 items the modulo never wraps: i = 59 gives level 60 in all three lists,
        // with shards 177, 118 and 59.
        save->weaponOwns.push_back({i, 1 + i % 100, i * 3});
        save->armorOwns.push_back({i, 1 + i % 90, i * 2});
        save->aircraftOwns.push_back({i, 1 + i % 80, i});
    }
    // Values run from 1 to 12 and then start again: slot 11 holds 12, slot 12 holds 1.
    for (int32_t slot = 0; slot < 25; ++slot) save->dictSaveMergeShip[std::to_string(slot)] = slot % 12 + 1;
    // Thirty digits do not fit any built-in integer, so the value is parsed from text.
    save->cyrstal = Drovik::BigInteger::Parse("123456789012345678901234567890");
    return save;
}

std::shared_ptr<BenchProgressSave> Progress() {
    auto save = std::make_shared<BenchProgressSave>();
    // The values have 18 digits, which needs int64_t but stays well below its limit of about
    // 9.2e18.
    for (int32_t node = 0; node < 120; ++node)
        save->nodeTimes["node_" + std::to_string(node)] = 638'000'000'000'000'000 + node;
    // Goes from 10^20 to 10^59, so even the smallest entry is beyond 64 bits and exercises the
    // big-number path.
    for (int32_t i = 0; i < 40; ++i) save->gold.push_back(Drovik::BigInteger::Pow(10, 20 + i));
    return save;
}

// The game's persistence at start-up: the services hub, the data controller (which loads the
// player record), and four registered records.
struct AutosaveScene {
    // Takes ownership of the store; null leaves the world with the one it already has.
    explicit AutosaveScene(std::unique_ptr<engine::Prefs> prefs) {
        world.logSinks().SetStderr(false);
        // The store must be swapped before the scene loads, because the data controller reads the
        // player record from it while starting.
        if (prefs) world.SetPrefs(std::move(prefs));
        world.LoadScene([this](engine::World& w) {
            engine::Node* container = w.CreateNode("Static");
            auto* statics = container->AddComponent<Drovik::StaticObjectsContainer>();
            // The parent is assigned first, since the next statement goes through it to attach the
            // services.
            statics->staticControllersParent = container->AddChild("Controllers");
            statics->staticControllersParent.get()->AddChild("Services")->AddComponent<Drovik::ServicesController>();
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            data = root->AddChild("Data")->AddComponent<Drovik::DataController>(std::make_shared<Drovik::GameConfig>());
        });
        // The pool hands out the live player record, so edits made here are part of what is saved.
        // This has to follow the scene load.
        auto player = Drovik::Pool::Get<Drovik::PlayerSecret>();
        player->gold = Drovik::BigInteger::Parse("98765432109876543210987654321");
        for (int v = 0; v < 8; ++v) player->AddUserVersion("1." + std::to_string(v), "AB_2024080" + std::to_string(v), false);
        // Two record shapes are stored under four keys. Each call builds a separate object, so no
        // two keys share one.
        data->SetAutoSaveObject("BATTLE_DATA_SECRET", Inventory());
        data->SetAutoSaveObject("RESEARCH_DATA_SECRET", Progress());
        data->SetAutoSaveObject("SHOP_DATA_SECRET", Inventory());
        data->SetAutoSaveObject("MASTERY_DATA_SECRET", Progress());
    }
    // Adds up the stored values under every key, without the length of the keys themselves.
    size_t StoredBytes() {
        size_t bytes = 0;
        for (const auto& key : world.prefs().Keys()) bytes += world.prefs().GetString(key).size();
        return bytes;
    }
    engine::World world;
    Drovik::DataController* data = nullptr;
};

void Run(benchmark::State& state, AutosaveScene& scene) {
    // The first save writes the new records outside the timing, so the loop measures saves of data
    // that no longer changes.
    scene.data->SaveData();
    for (auto _ : state) scene.data->SaveData();
    state.counters["storedBytes"] = static_cast<double>(scene.StoredBytes());
}

// One autosave: every record to JSON, through the secure store's hashing and encryption, into
// memory.
void BM_AutosaveInMemory(benchmark::State& state) {
    AutosaveScene scene(nullptr);
    Run(state, scene);
}
BENCHMARK(BM_AutosaveInMemory)->Unit(benchmark::kMicrosecond);

// The same, committed to the SQLite file in one transaction.
void BM_AutosaveSqlite(benchmark::State& state) {
    std::random_device entropy;  // the folder's name only
    // The benchmark library may call this function several times while it settles the iteration
    // count; a random name gives each call an empty store.
    const auto folder = std::filesystem::temp_directory_path() / ("tidewar-bench-" + std::to_string(entropy()));
    {
        // The inner block destroys the scene, and the SQLite store it owns, before the folder
        // underneath is deleted.
        AutosaveScene scene(std::make_unique<engine::SqlitePrefs>(folder));
        Run(state, scene);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutosaveSqlite)->Unit(benchmark::kMicrosecond);

// The same with the player record changed before each save, so every autosave commits: what
// the file system's syncs cost a save.
void BM_AutosaveSqliteChanged(benchmark::State& state) {
    std::random_device entropy;  // the folder's name only
    const auto folder = std::filesystem::temp_directory_path() / ("tidewar-bench-" + std::to_string(entropy()));
    {
        AutosaveScene scene(std::make_unique<engine::SqlitePrefs>(folder));
        auto player = Drovik::Pool::Get<Drovik::PlayerSecret>();
        scene.data->SaveData();
        for (auto _ : state) {
            // Adding 1 makes the record differ while the 29-digit number keeps its length, so the
            // size of the save stays level across iterations.
            player->gold = player->gold + 1;
            scene.data->SaveData();
        }
        // Read while the scene still exists; 0 means the store reports nothing left waiting after
        // the last save.
        state.counters["pending"] = scene.world.prefs().HasPendingChanges() ? 1 : 0;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutosaveSqliteChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

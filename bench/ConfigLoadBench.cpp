#include <benchmark/benchmark.h>

#include "engine/LogSinks.h"
#include "engine/World.h"
#include "state/ConfigLoader.h"

namespace {

// Start-up cost of the configuration registry: every table read, converted and checked from the
// shipped data folder.
void BM_LoadAllTables(benchmark::State& state) {
    engine::World world;
    world.logSinks().SetStderr(false);
    Drovik::ConfigLoader loader(Drovik::ConfigLoader::FromFolder(TIDEWAR_DATA_DIR));
    for (auto _ : state) benchmark::DoNotOptimize(loader.Load());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The admiral's experience far past the table, as each kill asks for it.
void BM_ExpByLevelPastTheTable(benchmark::State& state) {
    Drovik::LevelSelectConfig config;
    for (int32_t level = 1; level <= 300; ++level) config.datas.push_back({level, 1000 + level});
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(config.GetExpByLevel(level));
}
BENCHMARK(BM_ExpByLevelPastTheTable)->Arg(150)->Arg(1300)->Arg(100000);

}  // namespace

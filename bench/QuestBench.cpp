#include <benchmark/benchmark.h>

#include <memory>

#include "app/scene/GameScene.h"
#include "battle/KillRewards.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Prefs.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "features/quests/QuestController.h"
#include "services/ConsentMock.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenInGame.h"

namespace {

// The quest work of one enemy death in the shipped scene, at the chain's defeat quest: the
// guided measure with its hand-off to the HUD line, the daily count and recount, and the
// HUD's dots. The defeat count goes back each round so the quest stays below its target
// (a completed one would queue the tutorial's end-of-frame raise, which no frame here runs).
void BM_EnemyDeathQuestWork(benchmark::State& state) {
    engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
    engine::World world{std::make_shared<engine::ManualClock>()};
    world.logSinks().SetStderr(false);
    world.random().InitState(2);
    // Consent given before, as on every start after the first.
    world.prefs().SetInt(Drovik::ConsentMock::IS_ACCEPT_CONSENT, 1);
    world.LoadScene(Drovik::GameScene::Build);
    engine::HeadlessRunner::Run(world, 1.0);
    auto player = Drovik::_BaseBehaviour::PlayerData();
    player->questId = 4;
    Drovik::QuestController* quest = Drovik::_BaseBehaviour::Quest();
    quest->SetupNewQuest();
    if (Drovik::ScreenInGame* hud = Drovik::Pool::Get<Drovik::ScreenInGame>()) {
        engine::Node* node = hud->node();
        if (!hud->questLine) hud->questLine = node->AddChild("QuestLine");
        if (!hud->notiQuest) hud->notiQuest = node->AddChild("NotiQuest");
        if (!hud->notiQuestAds) hud->notiQuestAds = node->AddChild("NotiQuestAds");
    }
    for (auto _ : state) {
        player->questProgress = 0;
        KillRewards::QuestUpdate(nullptr);
    }
    state.counters["quest"] = quest->currentQuest ? quest->currentQuest->quest : 0;
}
BENCHMARK(BM_EnemyDeathQuestWork)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

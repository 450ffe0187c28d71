#include "services/ABTestController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "modes/Game.h"

namespace Drovik {

bool ABTestController::IsActive() const { return node() && node()->activeSelf(); }

const std::vector<std::pair<int32_t, ABTestController::ResultAction>>& ABTestController::ResultActions() {
    static const std::vector<std::pair<int32_t, ResultAction>> actions = {
        {20240415, [](Drovik::Game&) {}},
        {20240424, [](Drovik::Game& g) { g.sfaVer = 1; }},
        {20240427, [](Drovik::Game&) {}},
        {20240511, [](Drovik::Game&) {}},
        {20240512, [](Drovik::Game& g) { g.sfaVer = 1; }},
        {20240517, [](Drovik::Game&) {}},
        {20240524, [](Drovik::Game& g) { g.isHaveDailyQuest = g.isHaveDailySpin = g.isHaveRnS = true; }},
        {20240525,
         [](Drovik::Game& g) {
             g.sfaVer = 1;
             g.isHaveDailyQuest = g.isHaveDailySpin = g.isHaveRnS = true;
         }},
        {20240531, [](Drovik::Game& g) { g.isHaveAdsCooldown = true; }},
        {20240605, [](Drovik::Game& g) { g.isHaveRnS = g.isHaveAdsCooldown = true; }},
        {20240607, [](Drovik::Game&) {}},
        {20240614, [](Drovik::Game& g) { g.isHaveTapDamge = g.isHaveUpGemFleet = true; }},
        {20240617, [](Drovik::Game& g) { g.isHaveTapDamge = g.isHaveUpGemFleet = true; }},
        {20240702, [](Drovik::Game&) {}},
        {20240707, [](Drovik::Game&) {}},
        {20240719, [](Drovik::Game& g) { g.isHaveSuggestNoads = true; }},
        {20240806, [](Drovik::Game& g) { g.isHaveSuggestNoads = g.isHaveNotification = true; }},
    };
    return actions;
}

std::shared_ptr<Drovik::Game> ABTestController::FreshGame() {
    auto game = std::make_shared<Drovik::Game>();
    Pool::Set(game);
    game->timeDelayFullAds = TIME_DELAY_FULL_ADS;
    return game;
}

void ABTestController::BehaviourStart() {
    // There is no test list or assignment from the services: every player is where a new
    // install on the newest test lands.
    std::shared_ptr<Drovik::Game> game = FreshGame();
    for (const auto& [date, action] : ResultActions()) action(*game);
    EventController::RaiseEvent(EventName::GAMEPLAY_APPLY_AB_TEST);
}

void ABTestController::ApplyAbTest(std::shared_ptr<ABTestConfig>) {
    FreshGame();
    EventController::RaiseEvent(EventName::GAMEPLAY_APPLY_AB_TEST);
}

}  // namespace Drovik

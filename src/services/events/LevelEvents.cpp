// The level family's parameters, each class adding its own after its base's.
#include "core/NumberHelper.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "services/events/CountFullAds.h"
#include "services/events/CountRewardAds.h"
#include "services/events/GameOver.h"
#include "services/events/IAPBuyPackages.h"
#include "state/PlayerSecret.h"

namespace Drovik {

// DataPlayer() is called once here, so the level and the gem count come from the same record even
// if the Pool lookup would later return another.
AnalyticEvent::Params Level::GetParams() const {
    Params params = TrackingEvent::Game::GetParams();
    auto player = DataPlayer();
    params["level"] = player->levelTracking;
    params["user_gem"] = NumberHelper::ToStringValue(player->gem);
    return params;
}

AnalyticEvent::Params ResultLevel::GetParams() const {
    // The qualified call runs the base version directly; an unqualified GetParams() would dispatch
    // back to this override and recurse without end.
    Params params = Level::GetParams();
    params["time"] = DataGame()->TimeFinishLevel();
    params["session_count"] = DataPlayer()->LevelSessionCount();
    return params;
}

AnalyticEvent::Params GameOver::GetParams() const {
    Params params = ResultLevel::GetParams();
    GamePlayGroup* group = DataGamePlay();
    // Without a play group the null test short-circuits, so "result" is false, the same value a
    // lost level sends.
    params["result"] = group != nullptr && group->IsWin();
    return params;
}

AnalyticEvent::Params CountFullAds::GetParams() const {
    Params params = Level::GetParams();
    params["position"] = pos;
    return params;
}

AnalyticEvent::Params CountRewardAds::GetParams() const {
    Params params = Level::GetParams();
    params["position"] = pos;
    // Read from the player record at the push, unlike pos, which was fixed when the event was
    // built.
    params["isNoAds"] = DataPlayer()->isNoAds;
    return params;
}

AnalyticEvent::Params IAPBuyPackages::GetParams() const {
    Params params = Level::GetParams();
    params["package"] = package;
    params["isRestore"] = isRestore;
    return params;
}

}  // namespace Drovik

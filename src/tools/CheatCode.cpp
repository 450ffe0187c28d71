#include "tools/CheatCode.h"
#if defined(TIDEWAR_DEV_TOOLS)

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "state/DataController.h"

namespace Drovik {

void CheatCode::ResetPlayerData() {
    Game()->isDebugReset = true;
    world().prefs().DeleteAll();
    world().prefs().Save();
    world().application().Quit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb() {
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("CheatCode: no ServicesController registered; the player record is kept");
        return;
    }
    Game()->isDebugReset = true;
    auto store = services->DataSecure();
    store->SetString(DataController::PLAYER_DATA_KEY, "");
    store->Save();
    world().application().Quit();
}

}  // namespace Drovik

#endif

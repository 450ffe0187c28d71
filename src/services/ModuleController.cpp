/*
 * Holds, per world, references to the first controller and to the components beneath it. `Awake`
 * fills them and then applies the frame rate and log filter; the static getters only read them, so
 * they have nothing to give before that.
 */
#include "services/ModuleController.h"

#include "core/WorldStatic.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "services/NotificationBehaviour.h"
#include "tools/sheets/GoogleSheetToCSV.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "tools/CheatCode.h"
#endif

namespace Drovik {
namespace {

#if defined(TIDEWAR_DEV_TOOLS)
// A constant in both builds lets `InitConstParam` pass it on without a preprocessor branch of its
// own.
constexpr bool DEVELOPER_BUILD = true;
#else
constexpr bool DEVELOPER_BUILD = false;
#endif

struct Statics {
    engine::Ref<ModuleController> instance;
#if defined(TIDEWAR_DEV_TOOLS)
    engine::Ref<CheatCode> cheatCode;
#endif
    engine::Ref<_DrovikModules::GoogleSheetToCSV> googleSheetToCSV;
    engine::Ref<NotificationBehaviour> notificationBehaviour;
};

}  // namespace

ModuleController* ModuleController::instance() { return WorldStatic<Statics>().instance.get(); }
#if defined(TIDEWAR_DEV_TOOLS)
CheatCode* ModuleController::cheatCode() { return WorldStatic<Statics>().cheatCode.get(); }
#endif
_DrovikModules::GoogleSheetToCSV* ModuleController::googleSheetToCSV() {
    return WorldStatic<Statics>().googleSheetToCSV.get();
}
NotificationBehaviour* ModuleController::notificationBehaviour() {
    return WorldStatic<Statics>().notificationBehaviour.get();
}

void ModuleController::Awake() {
    Statics& statics = world().Local<Statics>();
    // A second controller must leave before the assignments below, or it would replace the shared
    // references with components of a node about to be destroyed. Testing `alive` lets a new
    // controller take over once the first is gone.
    if (statics.instance.alive()) {
        world().Destroy(node());
        return;
    }
    statics.instance = this;
    // The references below point into this node's tree, so it has to outlive the scene it came
    // from.
    world().DontDestroyOnLoad(node());
#if defined(TIDEWAR_DEV_TOOLS)
    statics.cheatCode = node()->GetComponentInChildren<CheatCode>(true);
#endif
    // Searched once: a component added beneath the node later is not found by the getters.
    statics.googleSheetToCSV = node()->GetComponentInChildren<_DrovikModules::GoogleSheetToCSV>(true);
    statics.notificationBehaviour = node()->GetComponentInChildren<NotificationBehaviour>(true);
    InitConstParam();
}

void ModuleController::InitConstParam() {
    world().application().targetFrameRate = TARGET_FRAME_RATE;
    // The preference is read at this moment only; changing it later has no effect until this
    // method runs again.
    world().logSinks().SetFilter(LogFilterFor(DEVELOPER_BUILD, world().prefs()));
}

engine::LogKind ModuleController::LogFilterFor(bool developerBuild, const engine::Prefs& prefs) {
    // GetInt answers the default for a value stored as a float or a text: only the integer 1 counts.
    if (developerBuild || prefs.GetInt(LOG_ENABLED_KEY, 0) == 1) return engine::LogKind::Log;
    return engine::LogKind::Warning;
}

}  // namespace Drovik

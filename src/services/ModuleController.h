#pragma once
#include "engine/Component.h"
#include "engine/LogSinks.h"

namespace engine {
class Prefs;
}

namespace _DrovikModules {
class GoogleSheetToCSV;
}

namespace Drovik {

class CheatCode;
class NotificationBehaviour;

/// The root of the studio's module kit: one object for the whole run, through which the game
/// finds the kit's components beneath it. It also sets the run's frame rate and log filter.
/// A later one (a second scene load) destroys its own object and leaves the first one in place.
class ModuleController : public engine::Component {
public:
    /// The raw preference that lets every log line through in a player build when it holds the
    /// integer 1.
    static constexpr const char* LOG_ENABLED_KEY = "engine.logger.logEnabled";

    /// The live controller, or nullptr.
    static ModuleController* instance();
#if defined(TIDEWAR_DEV_TOOLS)
    /// The cheat panel beneath the first controller, or nullptr.
    static CheatCode* cheatCode();
#endif
    /// The sheet-to-CSV component beneath the first controller, or nullptr.
    static _DrovikModules::GoogleSheetToCSV* googleSheetToCSV();
    /// The local-notification component beneath the first controller, or nullptr.
    static NotificationBehaviour* notificationBehaviour();

    void Awake() override;

    /// The target frame rate (60) and the log filter (`LogFilterFor` this build).
    void InitConstParam();
    /// Every line in a developer build or when the raw preference under `LOG_ENABLED_KEY` holds
    /// the integer 1; otherwise errors, assertions and warnings.
    static engine::LogKind LogFilterFor(bool developerBuild, const engine::Prefs& prefs);

    static constexpr int TARGET_FRAME_RATE = 60;
};

}  // namespace Drovik

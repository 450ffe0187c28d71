#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Product.h"
#include "app/scene/OpenScreen.h"
#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "core/SecureStoreSettings.h"
#include "core/_BaseBehaviour.h"
#include "engine/Application.h"
#include "engine/CurlHttp.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/DataPaths.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/LogHold.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SqlitePrefs.h"
#include "engine/SystemClock.h"
#include "services/ConsentController.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestController.h"
#include "state/ConfigLoader.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#ifdef TIDEWAR_WINDOW
#include "engine/WindowModule.h"
#endif

namespace tidewar {
namespace {

using Drovik::ConfigLoader;

// The tables a level reads; without one of them the game refuses to start. The others are
// read by side features only and fall back to their empty defaults (logged).
constexpr const char* NEEDED_TABLES[] = {
    ConfigLoader::GAME,    ConfigLoader::PREFABS, ConfigLoader::VFX,          ConfigLoader::WAVES,
    ConfigLoader::ENEMIES, ConfigLoader::STATS,   ConfigLoader::MERGE_SHIPS,  ConfigLoader::PLAYER_SHIPS,
    ConfigLoader::LEVEL_SELECT,
};

// ---------------------------------------------------------------- stop signals

volatile sig_atomic_t s_StopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    // A closed standard output ends the run as a stop does, and the lines printed after it
    // raise it again: those fail quietly instead.
    if (signal == SIGPIPE) {
        if (s_StopSignal == 0) s_StopSignal = signal;
        return;
    }
    // The first asks the run to end as quitting does; a second one does not wait for that.
    if (s_StopSignal != 0 && s_StopSignal != SIGPIPE) _exit(128 + signal);
    s_StopSignal = signal;
}

// Installed before a window opens too: its library then leaves them in place.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

// ---------------------------------------------------------------- start-up

/// What a run settled before its world plays: the save's folder and lock, the tables, and why
/// the progress will not be saved, if it will not.
struct Setup {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::DataFolderLock> lock;
    std::shared_ptr<Drovik::GameConfig> config;
    std::string notSaving;
    bool readOnly = false;  // the run only reads the save (zero seconds): nothing is written
    // The full log; the reason when there is none.
    std::unique_ptr<engine::LogFile> logFile;
    std::string logProblem;
    // Lines logged before there was a world to take them.
    std::vector<engine::HeldLogLine> early;
};

void Say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void WarnNotSaving(const std::string& reason) { Say(("progress is not being saved: " + reason).c_str()); }

/// Whether the file can be written, tried now so a bad name fails before the run, not after.
bool CanWrite(const std::string& file, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path = fs::absolute(file, ec);
    const fs::path folder = path.parent_path();
    if (ec || !fs::is_directory(folder, ec)) {
        problem = "the folder '" + folder.string() + "' does not exist";
        return false;
    }
    const bool existed = fs::exists(path, ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot write '" + path.string() + "' (" + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    if (!existed) fs::remove(path, ec);
    return true;
}

/// The folder and its lock, the tables, the store's settings; false with the exit code when the
/// game must not start.
bool Prepare(const Options& options, Setup& setup, int& exitCode) {
    exitCode = EXIT_CANNOT_START;
    setup.readOnly = options.seconds && *options.seconds == 0;
    setup.dataDir = engine::DataPaths::Resolve(Product::DATA_FOLDER, options.dataDir);
    if (setup.dataDir.empty()) {
        setup.notSaving = "no data folder could be made" +
                          (options.dataDir.empty() ? std::string() : " at '" + options.dataDir + "'");
        Say("save: none, the game plays from memory");
    } else {
        Say(("save: " + (setup.dataDir / engine::SqlitePrefs::FILE_NAME).string()).c_str());
        setup.lock = std::make_unique<engine::DataFolderLock>(setup.dataDir);
        using State = engine::DataFolderLock::State;
        if (setup.lock->state() == State::Busy) {
            std::fprintf(stderr, "cannot start: %s; only one game may use a data folder at a time\n",
                         setup.lock->problem().c_str());
            return false;
        }
        if (setup.lock->state() == State::Refused) {
            std::fprintf(stderr, "cannot start: %s\n", setup.lock->problem().c_str());
            return false;
        }
        if (setup.lock->state() == State::Unavailable) setup.notSaving = setup.lock->problem();
        else if (::access(setup.dataDir.c_str(), W_OK) != 0)
            setup.notSaving = "the data folder '" + setup.dataDir.string() + "' is not writable";
        // Behind the lock: the previous log moves aside only when no other game writes it. A
        // run that only reads the save writes no log either.
        if (!setup.readOnly && setup.lock->state() != State::Unavailable)
            setup.logFile = engine::LogFile::Open(setup.dataDir, setup.logProblem);
    }
    engine::LogHold hold(setup.early);
    // A start refused before there is a world still leaves its lines in the log file, and its
    // errors on the console as a world would show them.
    auto keepEarly = [&setup, &options] {
        for (const engine::HeldLogLine& line : setup.early) {
            if (setup.logFile) setup.logFile->Write(line.text, line.kind);
            if (options.verbose || (line.kind != engine::LogKind::Warning && line.kind != engine::LogKind::Log))
                std::fputs(engine::LogSinks::Line(line.text, line.kind).c_str(), stderr);
        }
    };

    // --game-data, else the install tree's data, else the build tree's, else the source tree's.
    engine::Resources::SetRoot(options.gameData.empty()
                                   ? engine::DataFolder::Locate(engine::DataFolder::ExecutableFolder(),
                                                                TIDEWAR_INSTALLED_DATA_DIR, TIDEWAR_DATA_DIR)
                                   : std::filesystem::path(options.gameData));
    ConfigLoader loader;
    setup.config = loader.Load();
    // The tables' texts and trees are gone; the heap they grew, on the loading threads' arenas
    // most of all, is given back rather than kept for the whole run.
    malloc_trim(0);
    const auto& failed = loader.failedTables();
    auto isNeeded = [](const std::string& file) {
        return std::find(std::begin(NEEDED_TABLES), std::end(NEEDED_TABLES), file) != std::end(NEEDED_TABLES);
    };
    auto needed = [&failed, &isNeeded](const std::string& file) {
        return std::find(failed.begin(), failed.end(), file) != failed.end() && isNeeded(file);
    };
    if (std::any_of(failed.begin(), failed.end(), needed)) {
        keepEarly();
        std::fprintf(stderr, "cannot start: a table the game needs did not load (restore the file or reinstall):\n");
        for (const Drovik::ConfigError& error : loader.errors())
            if (needed(error.file)) std::fprintf(stderr, "  %s\n", error.ToString().c_str());
        return false;
    }
    // A table that loads but that a level would misplay on (no enemies, an impossible row).
    const auto& misplays = loader.misplays();
    auto misplayed = [&isNeeded](const Drovik::ConfigError& error) { return isNeeded(error.file); };
    if (std::any_of(misplays.begin(), misplays.end(), misplayed)) {
        keepEarly();
        std::fprintf(stderr,
                     "cannot start: a table the game needs fails its checks (restore the file or reinstall):\n");
        for (const Drovik::ConfigError& error : misplays)
            if (misplayed(error)) std::fprintf(stderr, "  %s\n", error.ToString().c_str());
        return false;
    }
    if (setup.notSaving.empty() && !_DrovikModules::SecureStoreSettings::Default())
        setup.notSaving =
            "the secure-store settings '" + _DrovikModules::SecureStoreSettings::DefaultPath() + "' are unusable";
    return true;
}

/// The world's log: every line into the log file; on the console only errors, unless
/// `--verbose`, besides the game's own lines printed apart.
void AttachLog(engine::World& world, const Options& options, Setup& setup) {
    if (!options.verbose) world.logSinks().SetStderrFilter(engine::LogKind::Assert);
    if (engine::LogFile* file = setup.logFile.get())
        world.logSinks().Subscribe(
            [file](const std::string& text, const std::string&, engine::LogKind kind) { file->Write(text, kind); });
    else if (!setup.logProblem.empty())
        std::fprintf(stderr, "no log file: %s\n", setup.logProblem.c_str());
    engine::LogHold::Replay(setup.early);
    setup.early.clear();
}

/// Everything a fresh world needs from the command line and the machine before the scene loads.
void PrepareWorld(engine::World& world, const Options& options, Setup& setup) {
    AttachLog(world, options, setup);
    world.application().productName = Product::NAME;
    world.application().identifier = Product::IDENTIFIER;
    world.application().persistentDataPath = setup.dataDir.string();
    world.application().systemLanguage = engine::Application::DetectSystemLanguage();
    if (!setup.dataDir.empty()) {
        // Without the lock another game may be writing the store: it is only read.
        const bool locked = setup.lock && setup.lock->state() == engine::DataFolderLock::State::Held;
        const bool writes = locked && setup.notSaving.empty() && !setup.readOnly;
        auto prefs = std::make_unique<engine::SqlitePrefs>(
            setup.dataDir, writes ? engine::SqlitePrefs::Access::ReadWrite : engine::SqlitePrefs::Access::ReadOnly);
        // A folder that cannot be written is the cause of a store that cannot be made in it.
        if (!prefs->persistent() && setup.notSaving.empty() && !setup.readOnly) setup.notSaving = prefs->problem();
        world.SetPrefs(std::move(prefs));
    }
    uint32_t seed = options.seed.value_or(static_cast<uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        std::chrono::system_clock::now().time_since_epoch().count()));
    world.random().InitState(seed);
    world.random().SetSeedSource(seed ^ 0x9E3779B9u);
    // The time server's online modes ask the network; the default mode sends nothing.
    world.SetHttp(std::make_unique<engine::CurlHttp>());
    if (!setup.notSaving.empty()) WarnNotSaving(setup.notSaving);
}

bool WantWindow(const Options& options) {
    if (options.headless) return false;
#ifdef TIDEWAR_WINDOW
    if (engine::WindowRunner::DisplayAvailable()) return true;
    std::fprintf(stderr, "no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless\n");
#else
    std::fprintf(stderr, "built without the window runner: running headless\n");
#endif
    return false;
}

// Loads the battle scene and prints each finished level as it ends.
void LoadGame(engine::World& world, const Options& options, Setup& setup) {
    Drovik::GameScene::UseConfig(world, setup.config);
    world.LoadScene(Drovik::GameScene::Build);
#ifdef TIDEWAR_DEV_TOOLS
    if (!options.openScreen.empty()) Drovik::OpenScreen::AfterStart(world, options.openScreen);
#else
    (void)options;
#endif
    if (Drovik::LevelReport* report = Drovik::GameScene::Report(world))
        report->onLine = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
}

// ---------------------------------------------------------------- the end of a run

/// Nobody presses the quest line in a headless run: a complete quest is claimed as the player
/// would, so the chain moves with the levels won and the enemies sunk.
void ClaimCompleteQuest() {
    Drovik::QuestController* quest = Drovik::_BaseBehaviour::Quest();
    if (!quest || !quest->IsCurrentQuestComplete()) return;
    const int32_t number = quest->currentQuest->quest;
    if (quest->ClaimQuest({})) std::printf("quest %d claimed\n", number);
}

/// The quest the save is at, before any frame took it in hand.
const Drovik::QuestData* SavedQuest(const Drovik::GameConfig* config) {
    const auto player = Drovik::_BaseBehaviour::PlayerData();
    if (!config || !config->dataConfig || !config->dataConfig->missionConfig || !player) return nullptr;
    return config->dataConfig->missionConfig->GetQuestData(std::max(player->questId, 1));
}

/// The guided quest in hand and the day's quests ("id progress/target", claimed ones marked).
std::string QuestsLine(bool played, const Drovik::GameConfig* config) {
    std::string line;
    char number[64];
    const Drovik::QuestController* quest = Drovik::_BaseBehaviour::Quest();
    if (!quest) line = "no guided quests";
    else if (const Drovik::QuestData* row = played ? quest->currentQuest : SavedQuest(config)) {
        std::snprintf(number, sizeof number, "quest %d (", row->quest);
        line.append(number).append(row->text);
        std::snprintf(number, sizeof number, "): %d/%d", quest->GetProgress(row->type), row->value);
        line.append(number);
    } else line = "the quest chain is finished";
    line.append("; daily quests:");
    for (const auto& entry : Drovik::_BaseBehaviour::DailyQuestData()->listQuestComplete)
        if (entry && entry->inTable) {
            std::snprintf(number, sizeof number, " %d %d/%d%s", entry->id, entry->progress, entry->maxValue,
                          entry->isClaimed ? " claimed" : "");
            line.append(number);
        }
    return line;
}

/// Quits the world (its quit step writes the save), then prints what the run did and answers
/// the exit code.
int Finish(engine::World& world, const Options& options, Setup& setup, long frames) {
    const Drovik::LevelReport* report = Drovik::GameScene::Report(world);
    const int wins = report ? report->wins : 0;
    const int losses = report ? report->losses : 0;
    const auto player = Drovik::_BaseBehaviour::PlayerData();
    const int level = player ? player->level : 0;
    const double seconds = engine::Time::time();
    const std::string quests = QuestsLine(frames != 0, setup.config.get());
    world.Quit();

    if (setup.notSaving.empty() && !setup.readOnly)
        if (const auto* store = dynamic_cast<const engine::SqlitePrefs*>(&world.prefs())) setup.notSaving = store->problem();
    if (options.seconds && *options.seconds == 0) std::printf("the save is at level %d\n", level);
    else std::printf("%d won, %d lost; next level %d\n", wins, losses, level);
    std::printf("%s\n", quests.c_str());
    if (frames >= 0) std::printf("ran %.1f game seconds in %ld frames\n", seconds, frames);
    if (!setup.notSaving.empty()) WarnNotSaving(setup.notSaving);
    std::fflush(stdout);
    if (!setup.notSaving.empty()) return EXIT_NOT_SAVED;
    return s_StopSignal ? 128 + s_StopSignal : 0;
}

int RunHeadless(const Options& options, Setup& setup) {
    engine::World world(std::make_shared<engine::ManualClock>());
    PrepareWorld(world, options, setup);
    LoadGame(world, options, setup);
    const double seconds = options.seconds.value_or(60.0);
    const Drovik::ConsentController* consent = Drovik::GameScene::Consent(world);
    auto waitsForPlayer = [consent] { return consent && consent->IsAwaitingPlayer(); };
    const long frames =
        engine::HeadlessRunner::Run(world, seconds, [&] {
            ClaimCompleteQuest();
            return s_StopSignal != 0 || waitsForPlayer();
        });
    if (waitsForPlayer()) {
        // Nothing woke, so nothing is saved: the next start asks again.
        world.Quit();
        std::fprintf(stderr, "consent is needed: the privacy law here asks the player to accept; "
                             "start the game once in a window and press Accept\n");
        return EXIT_CONSENT_NEEDED;
    }
    return Finish(world, options, setup, frames);
}

}  // namespace

int RunGame(const Options& options) {
    const bool window = WantWindow(options);
    // At once, so a signal during the start-up already waits for the save.
    CatchStopSignals();
    if (!options.screenshot.empty()) {
        std::string problem;
        if (!window)
            std::fprintf(stderr, "--screenshot is ignored: %s\n",
                         options.headless ? "a headless run draws nothing" : "there is no window to draw");
        else if (!CanWrite(options.screenshot, problem)) {
            std::fprintf(stderr, "cannot start: --screenshot: %s\n", problem.c_str());
            return EXIT_CANNOT_START;
        }
    }
    Setup setup;
    int exitCode = 0;
    if (!Prepare(options, setup, exitCode)) return exitCode;
    if (!window) return RunHeadless(options, setup);
#ifdef TIDEWAR_WINDOW
    std::string problem;
    const engine::WindowModule::RunFunction runWindow = engine::WindowModule::Load(
        engine::WindowModule::Locate(engine::DataFolder::ExecutableFolder(), TIDEWAR_INSTALLED_MODULE_DIR), problem);
    if (!runWindow) {
        std::fprintf(stderr, "the window runner could not be loaded (%s): running headless\n", problem.c_str());
        return RunHeadless(options, setup);
    }
    std::shared_ptr<engine::Clock> clock;
    if (options.fixedStep) clock = std::make_shared<engine::ManualClock>();
    else clock = std::make_shared<engine::SystemClock>();
    engine::World world(clock);
    PrepareWorld(world, options, setup);
    // The scene frames its views for the window it will show in.
    world.screen().SetResolution(options.windowWidth, options.windowHeight);
    LoadGame(world, options, setup);
    engine::WindowRunner::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.seconds = options.seconds;
    settings.screenshot = options.screenshot;
    settings.fixedStep = options.fixedStep;
    settings.title = Product::NAME;
    settings.stop = [] { return s_StopSignal != 0; };
    bool screenshotWritten = false;
    if (!runWindow(world, settings, &screenshotWritten)) {
        std::fprintf(stderr, "the window could not be opened: running headless\n");
        // The headless world reads the tables afresh, as any new world does.
        setup.config.reset();
        return RunHeadless(options, setup);
    }
    const int code = Finish(world, options, setup, -1);
    if (!options.screenshot.empty() && !screenshotWritten) {
        std::fprintf(stderr, "the screenshot '%s' could not be written\n", options.screenshot.c_str());
        return EXIT_CANNOT_START;
    }
    return code;
#else
    return 0;
#endif
}

}  // namespace tidewar

#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tidewar {

/// The command line of `tidewar`.
struct Options {
    static constexpr int WINDOW_MIN = 64;
    static constexpr int WINDOW_MAX = 8192;

    bool help = false;
    bool headless = false;
    std::optional<double> seconds;  // game seconds to play, then save and exit
    std::string dataDir;            // empty: the platform's default data folder
    std::string gameData;           // empty: the tables and pictures the build was given
    std::optional<uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    bool fixedStep = false;  // window: one 1/60 s frame of game time per drawn frame
#ifdef TIDEWAR_DEV_TOOLS
    std::string openScreen;  // a screen or popup to show over the battle once the scene starts
    bool cheatCode = false;  // print today's code of the developer panel and exit
#endif
    bool verbose = false;    // the full log on the console, besides the log file
};

// Exit codes of a run.
constexpr int EXIT_CANNOT_START = 1;  // a broken install, a busy data folder, a screenshot that cannot be written
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NOT_SAVED = 3;     // played, but the progress was not saved
constexpr int EXIT_CONSENT_NEEDED = 4;  // a first start inside a consent region: accept in a window

/// Fills `out` from argv; false with a message in `error` on a bad argument. Every option that
/// takes a value takes it as the next argument or after an equals sign (`--seconds=10`).
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string UsageText();
/// Plays the game as the options say; the process exit code.
int RunGame(const Options& options);

}  // namespace tidewar

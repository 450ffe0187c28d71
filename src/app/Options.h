#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tidewar {

/// The command line of `tidewar`.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;  // game seconds to play, then save and exit
    std::string dataDir;            // empty: the platform's default data folder
    std::optional<uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    bool fixedStep = false;  // window: one 1/60 s frame of game time per drawn frame
};

/// Fills `out` from argv; false with a message in `error` on a bad argument.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string UsageText();
/// Plays the game as the options say; the process exit code.
int RunGame(const Options& options);

}  // namespace tidewar

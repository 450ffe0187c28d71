/*
 * Runs the game from the command line. Options are parsed first; a parse failure prints the error
 * and usage to stderr, while requested help goes to stdout with status 0. Otherwise the result of
 * RunGame becomes the exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Options.h"
#include "engine/HeadlessRunner.h"
#include "engine/World.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "tools/CheatCode.h"
#endif

int main(int argc, char** argv) {
    tidewar::Options options;
    std::string error;
    if (!tidewar::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), tidewar::UsageText().c_str());
        return tidewar::EXIT_USAGE;
    }
    if (options.help) {
        std::printf("%s", tidewar::UsageText().c_str());
        return 0;
    }
#if defined(TIDEWAR_DEV_TOOLS)
    if (options.cheatCode) {
        engine::World world;
        std::printf("%s\n", Drovik::CheatCode::GetOTPPassword().c_str());
        return 0;
    }
#endif
    return tidewar::RunGame(options);
}

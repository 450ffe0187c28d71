#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/Png.h"
#include "ui/kit/UiStyle.h"

namespace {

// Plays `seconds` of game time on fixed steps in a window on a virtual display, from a fresh save
// in `dir`, and reads the picture it leaves. `binary` is the game's executable.
void Play(const std::filesystem::path& dir, Png& png, int seconds = 10,
          const std::string& binary = std::string(TIDEWAR_BINARY_DIR) + "/tidewar") {
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "out.png").string();
    // The display libraries keep caches until exit that a leak check would report as ours. The
    // software GL's raster threads only queue behind other work on a busy machine: one thread
    // draws the same picture in about half the time there.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=0 xvfb-run -a -s '-screen 0 640x1024x24' ") +
                                binary + " --window 540x960 --fixed-step --screenshot " + shot + " --seconds " +
                                std::to_string(seconds) + " --seed 1 --data-dir " + (dir / "data").string() +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(ReadPng(shot, png)) << shot;
}

// Where things are in a 540 × 960 window: 60 pixels a world unit, the view lowered by the room
// the banner and the HUD's actions keep (in reference pixels, 120 a world unit at this size).
constexpr int PX_PER_UNIT = 60;
constexpr float VIEW_LIFT = (Drovik::UiStyle::HUD_BANNER_ROOM + Drovik::UiStyle::HUD_ACTIONS_ROOM) / 120;
constexpr int FLAGSHIP_X = 270, FLAGSHIP_Y = 480 - static_cast<int>((VIEW_LIFT - 2.2f) * PX_PER_UNIT);
// The sprites' fallback colours (data/sprites.json) and the camera's flat background.
constexpr Rgb FLAGSHIP_SHAPE{0x3A, 0x7B, 0xD5};
constexpr Rgb ENEMY_SHAPE{0xD6, 0x45, 0x45};
constexpr Rgb FLAT_SEA{41, 97, 153};
// Flat colours of the pictures: the gun ship's deck and the rammer's stripes.
constexpr Rgb ENEMY_DECK{0x3B, 0x3A, 0x40};
constexpr Rgb RAMMER_STRIPE{0xF2, 0xC1, 0x4E};

}  // namespace

// Plays ten seconds in a window and checks the picture it leaves; on fixed steps a second run
// leaves the same picture to the pixel, however fast the machine draws.
TEST(WindowScreenshot, TenSecondsOfPlayLeaveAPictureOfTheGame) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    auto dir = std::filesystem::temp_directory_path() / ("tidewar-window-" + std::to_string(::getpid()));
    Png png;
    ASSERT_NO_FATAL_FAILURE(Play(dir / "first", png));
    EXPECT_EQ(png.width, 540u);
    EXPECT_EQ(png.height, 960u);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < png.rgba.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(uint32_t{png.rgba[i]} << 16 | uint32_t{png.rgba[i + 1]} << 8 | png.rgba[i + 2]);
    EXPECT_GT(colours.size(), 1u) << "the picture is one flat colour";
    // The flagship is always on screen, and so is its hit-point bar's fill (#4CD964).
    bool barDrawn = false;
    for (size_t i = 0; i + 3 < png.rgba.size() && !barDrawn; i += 4)
        barDrawn = png.rgba[i] == 0x4C && png.rgba[i + 1] == 0xD9 && png.rgba[i + 2] == 0x64;
    EXPECT_TRUE(barDrawn) << "no hit-point bar in the picture";
    // The island behind the board is its picture (sand #E6C78A, data/sprites/island.png), not
    // the flat shape it falls back to (#C2A46B).
    int sand = 0;
    for (size_t i = 0; i + 3 < png.rgba.size(); i += 4)
        sand += png.rgba[i] == 0xE6 && png.rgba[i + 1] == 0xC7 && png.rgba[i + 2] == 0x8A;
    EXPECT_GT(sand, 200) << "the island's picture is not drawn";
    // The flagship, the enemies and the sea are their pictures, not the shapes they fall back to.
    const int flagship[4] = {FLAGSHIP_X - 40, FLAGSHIP_Y - 70, FLAGSHIP_X + 40, FLAGSHIP_Y + 70};
    EXPECT_EQ(CountNear(png, flagship[0], flagship[1], flagship[2], flagship[3], FLAGSHIP_SHAPE), 0);
    EXPECT_GT(ColoursIn(png, flagship[0], flagship[1], flagship[2], flagship[3]), 50u) << "no flagship drawn";
    EXPECT_EQ(CountNear(png, 0, 0, 540, 960, ENEMY_SHAPE), 0) << "an enemy is drawn as its shape";
    EXPECT_GT(CountNear(png, 0, 0, 540, 960, ENEMY_DECK, 2) + CountNear(png, 0, 0, 540, 960, RAMMER_STRIPE, 2), 100)
        << "no enemy's picture";
    EXPECT_LT(CountNear(png, 400, 300, 540, 420, FLAT_SEA, 1), 100) << "the sea is the flat background";
    EXPECT_GT(ColoursIn(png, 400, 300, 540, 420), 20u) << "the sea has no waves";
    Png again;
    ASSERT_NO_FATAL_FAILURE(Play(dir / "second", again));
    EXPECT_EQ(again.width, png.width);
    EXPECT_EQ(again.height, png.height);
    EXPECT_TRUE(again.rgba == png.rgba) << "two fixed-step runs of one seed left different pictures";
    std::filesystem::remove_all(dir);
}

// A sprite whose picture is missing still draws its shape: the game laid out as installed, with
// the flagship's picture taken away, shows the flagship's triangle in its colour.
TEST(WindowScreenshot, ASpriteWithoutItsPictureDrawsItsShape) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tidewar-missing-" + std::to_string(::getpid()));
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "share");
    fs::copy_file(fs::path(TIDEWAR_BINARY_DIR) / "tidewar", dir / "bin" / "tidewar");
    // Its window runner, where the build tree has it: beside the executable.
    fs::copy_file(fs::path(TIDEWAR_BINARY_DIR) / "tidewar-window.so", dir / "bin" / "tidewar-window.so");
    fs::copy(TIDEWAR_DATA_DIR, dir / "share" / "tidewar", fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(dir / "share" / "tidewar" / "sprites" / "ship_main_1.png"));
    Png png;
    ASSERT_NO_FATAL_FAILURE(Play(dir / "run", png, 2, (dir / "bin" / "tidewar").string()));
    EXPECT_GT(CountNear(png, FLAGSHIP_X - 40, FLAGSHIP_Y - 70, FLAGSHIP_X + 40, FLAGSHIP_Y + 70, FLAGSHIP_SHAPE), 1000)
        << "the flagship is not drawn as its shape";
    EXPECT_GT(ColoursIn(png, 400, 300, 540, 420), 20u) << "the other pictures are still drawn";
    fs::remove_all(dir);
}

// In a window a stop signal saves as closing the window does, and the exit code says which
// signal it was, as without a window.
TEST(WindowStop, SigintAndSigtermSaveAndExitWith128PlusTheSignal) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    namespace fs = std::filesystem;
    for (int signal : {SIGINT, SIGTERM}) {
        const fs::path dir =
            fs::temp_directory_path() / ("tidewar-stop-" + std::to_string(::getpid()) + "-" + std::to_string(signal));
        fs::create_directories(dir);
        const std::string pid = (dir / "pid").string(), code = (dir / "code").string(), out = (dir / "out").string();
        // The shell inside the virtual display tells the game's own process and its exit code.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=0 xvfb-run -a -s '-screen 0 640x1024x24' sh -c '" +
            std::string(TIDEWAR_BINARY_DIR) + "/tidewar --window 540x960 --seconds 600 --seed 1 --data-dir " +
            (dir / "data").string() + " > " + out + " 2>&1 & echo $! > " + pid + "; wait $!; echo $? > " + code +
            "' > /dev/null 2>&1 &";
        ASSERT_EQ(std::system(command.c_str()), 0);
        auto read = [](const std::string& file) {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        // Until the run plays: the scene is loaded once the save's path was printed.
        for (int i = 0; i < 600 && read(out).find("save: ") == std::string::npos; ++i) usleep(50'000);
        ASSERT_NE(read(out).find("save: "), std::string::npos) << read(out);
        usleep(500'000);
        ASSERT_EQ(::kill(std::stoi(read(pid)), signal), 0);
        for (int i = 0; i < 600 && read(code).empty(); ++i) usleep(50'000);
        EXPECT_EQ(read(code), std::to_string(128 + signal) + "\n") << signal << ":\n" << read(out);
        EXPECT_NE(read(out).find("next level "), std::string::npos) << "the summary after the save: " << read(out);
        EXPECT_EQ(read(out).find("running headless"), std::string::npos) << read(out);
        EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite3"));
        fs::remove_all(dir);
    }
}

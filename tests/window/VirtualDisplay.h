#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Png.h"

// The window tests draw on a virtual display of their own: each test runs itself again in a copy
// of this binary under xvfb-run, and the copy's outcome is the test's.
namespace windowtest {

// Set in the copy of this binary that runs on the virtual display.
constexpr const char* ON_DISPLAY = "TIDEWAR_TEST_ON_VIRTUAL_DISPLAY";

inline bool OnVirtualDisplay() { return std::getenv(ON_DISPLAY) != nullptr; }

// Runs the current test again under xvfb-run and fails with its output when it fails; skips
// where xvfb-run is not installed. `name` tells the log files of two tests apart.
inline void RerunOnVirtualDisplay(const std::string& name) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto log = std::filesystem::temp_directory_path() / ("tidewar-" + name + "-" + std::to_string(::getpid()));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // As for the game's window test: the display libraries' caches are no leaks of ours, and one
    // software raster thread is quickest on a busy machine.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=0 ") + ON_DISPLAY +
                                "=1 xvfb-run -a -s '-screen 0 1200x2000x24' " + self + " --gtest_filter=" +
                                test->test_suite_name() + "." + test->name() + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(log);
}

}  // namespace windowtest

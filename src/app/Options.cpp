#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace tidewar {
namespace {

bool ParseDouble(const char* text, double& out) {
    auto end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && out >= 0;
}

bool ParseUint(const char* text, uint32_t& out) {
    auto end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    return a.ec == std::errc() && b.ec == std::errc() && a.ptr == text.data() + x &&
           b.ptr == text.data() + text.size() && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string UsageText() {
    return "usage: tidewar [options]\n"
           "  --headless         run without a window, as fast as the machine allows\n"
           "  --seconds N        play N game seconds, then save and exit\n"
           "  --data-dir DIR     keep the save in DIR (default: $XDG_DATA_HOME/tidewar)\n"
           "  --seed N           seed the random sources\n"
           "  --window WxH       window size in pixels (default 540x960)\n"
           "  --screenshot FILE  write a PNG of the last frame on exit (window only)\n"
           "  --fixed-step       advance the game 1/60 s per drawn frame, unpaced, so a run\n"
           "                     plays the same frames on every machine (window only)\n"
           "  --help             show this text\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            double s = 0;
            if (!v) return false;
            if (!ParseDouble(v, s)) {
                error = "--seconds takes a number of seconds, not '" + std::string(v) + "'";
                return false;
            }
            out.seconds = s;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            out.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            uint32_t s = 0;
            if (!v) return false;
            if (!ParseUint(v, s)) {
                error = "--seed takes a whole number, not '" + std::string(v) + "'";
                return false;
            }
            out.seed = s;
        } else if (arg == "--window") {
            const char* v = value("--window");
            if (!v) return false;
            if (!ParseSize(v, out.windowWidth, out.windowHeight)) {
                error = "--window takes WIDTHxHEIGHT, as 540x960, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--fixed-step") {
            out.fixedStep = true;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            out.screenshot = v;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tidewar

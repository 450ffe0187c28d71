/*
 * Turns the command line into an Options record and builds the help text that describes it.
 * ParseOptions walks the arguments once, left to right, and hands numbers and sizes to three small
 * strict parsers that refuse leftover characters. The first bad argument stops the walk with a
 * message naming it. The defaults live in the Options struct, so an option left out keeps the
 * value the caller's record already had.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>

#include "app/scene/OpenScreen.h"

namespace tidewar {
namespace {

bool ParseDouble(const std::string& text, double& out) {
    auto end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "10s" stops at the "s", so p != end and it fails. The test
    // out >= 0 refuses negatives and also NaN, which compares false with everything.
    return ec == std::errc() && p == end && out >= 0;
}

// Digits only: for an unsigned type from_chars takes no sign, and it skips no leading spaces.
// Empty text fails, and so does 4294967296, one past the largest uint32_t.
bool ParseUint(const std::string& text, uint32_t& out) {
    auto end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Splits at the first "x": "540x960" gives 540 from the three characters before it and 960 from
// the rest. "540x" fails on an empty height, "540x960x2" because the second number stops short of
// the end. w and h may already be changed when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    auto inRange = [](int n) { return n >= Options::WINDOW_MIN && n <= Options::WINDOW_MAX; };
    return a.ec == std::errc() && b.ec == std::errc() && a.ptr == text.data() + x &&
           b.ptr == text.data() + text.size() && inRange(w) && inRange(h);
}

}  // namespace

std::string UsageText() {
    // The window default and the side limits come from Options, so those texts follow the struct.
    // The other figures are typed by hand: the 60 headless seconds must match the fallback in
    // RunHeadless, and the exit codes the constants in Options.h.
    const Options defaults;
    const std::string window = std::to_string(defaults.windowWidth) + "x" + std::to_string(defaults.windowHeight);
    const std::string range = std::to_string(Options::WINDOW_MIN) + " to " + std::to_string(Options::WINDOW_MAX);
    return "usage: tidewar [options]   (a value follows its option, or joins it as --name=value)\n"
           "  --headless          run without a window, as fast as the machine allows\n"
           "                      (default: a window when a display is there, else headless)\n"
           "  --seconds N         play N game seconds, then save and exit (default: 60 headless,\n"
           "                      until the window closes otherwise); 0 only shows the saved level\n"
           "  --data-dir DIR      keep the save in DIR, made with its parents when missing\n"
           "                      (default: $XDG_DATA_HOME/tidewar, else ~/.local/share/tidewar)\n"
           "  --game-data DIR     read the game's tables and pictures from DIR\n"
           "                      (default: " TIDEWAR_DATA_DIR ")\n"
           "  --seed N            seed the random sources (default: from the clock)\n"
           "  --window WxH        window size in pixels, each side " + range + " (default " + window + ")\n"
           "  --screenshot FILE   write a PNG of the last frame on exit (window only; default: none)\n"
           "  --fixed-step        advance the game 1/60 s per drawn frame, unpaced, so a run\n"
           "                      plays the same frames on every machine (window only; default: off)\n"
#ifdef TIDEWAR_DEV_TOOLS
           "  --open-screen TYPE  show the screen or popup of class TYPE over the battle once the\n"
           "                      scene starts (development builds only)\n"
           "  --cheat-code        print today's code of the developer panel (this machine's) and exit\n"
#endif
           "  --verbose           show the full log on the console too; it is always kept in\n"
           "                      tidewar.log in the data folder (the run before in tidewar.log.1),\n"
           "                      while the console shows the game's lines and its errors\n"
           "  --help              show this text\n"
           "exit codes: 0 played and saved; 1 could not start (a broken install, the data folder in\n"
           "use by another game) or the screenshot was not written; 2 a bad command line;\n"
           "3 played, but the progress was not saved; 4 consent is needed (a first start where\n"
           "the privacy law asks for it: start once in a window and accept); 128 + N stopped by\n"
           "signal N after saving\n";
}

// `out` is not reset here, and options read before a bad one stay set, so after false it is only
// partly filled. A repeated option overwrites the earlier one. With no arguments the loop does not
// run and the result is true.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits, so a value may hold more of them: "--data-dir=/a=b"
        // gives "/a=b". Without a leading "--" the argument stays whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        auto value = [&](std::string& v) {
            if (inlineValue) {
                v = *inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // An option in a value's place means the value was left out (a name that starts
            // with "--" can still be given joined, as --name=value).
            if (std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = arg + " needs a value, not the option '" + argv[i + 1] + "'";
                return false;
            }
            // Moves i onto the value, so the loop's own step then passes it. A value such as "-5"
            // gets this far, since only "--" is refused above, and is left to the option's parser.
            v = argv[++i];
            return true;
        };
        auto flag = [&] {
            // Even an empty joined value counts, so "--headless=" is refused.
            if (!inlineValue) return true;
            error = arg + " takes no value";
            return false;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            if (!flag()) return false;
            // Parsing goes on after this, so a bad argument later in the line still makes the call
            // fail.
            out.help = true;
#if defined(TIDEWAR_DEV_TOOLS)
        } else if (arg == "--cheat-code") {
            if (!flag()) return false;
            out.cheatCode = true;
#endif
        } else if (arg == "--headless") {
            if (!flag()) return false;
            out.headless = true;
        } else if (arg == "--fixed-step") {
            if (!flag()) return false;
            out.fixedStep = true;
        } else if (arg == "--verbose") {
            if (!flag()) return false;
            out.verbose = true;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!ParseDouble(v, s)) {
                error = "--seconds takes a number of seconds, not '" + v + "'";
                return false;
            }
            // Stored only once it parsed. Zero differs from unset: RunGame.cpp then only reads the
            // save, while an unset value means 60 seconds headless.
            out.seconds = s;
        } else if (arg == "--data-dir" || arg == "--game-data") {
            if (!value(v)) return false;
            // An empty folder stands for the default in Options, so "--data-dir=" would otherwise
            // quietly pick that one.
            if (v.empty()) {
                error = arg + " needs a folder, not an empty text";
                return false;
            }
            (arg == "--data-dir" ? out.dataDir : out.gameData) = v;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return false;
            if (!ParseUint(v, s)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            // An explicit 0 is a seed like any other; only an unset one is drawn from the clocks.
            out.seed = s;
        } else if (arg == "--window") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.windowWidth, out.windowHeight)) {
                error = "--window takes WIDTHxHEIGHT, each " + std::to_string(Options::WINDOW_MIN) + " to " +
                        std::to_string(Options::WINDOW_MAX) + ", as 540x960, not '" + v + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshot = v;
#ifdef TIDEWAR_DEV_TOOLS
        } else if (arg == "--open-screen") {
            if (!value(v)) return false;
            // Checked here so that a mistyped name ends with the list of known ones before the
            // game starts.
            if (!Drovik::OpenScreen::Known(v)) {
                error = "--open-screen: no screen or popup is called '" + v + "'; the known ones:";
                for (const std::string& name : Drovik::OpenScreen::Names()) error += " " + name;
                return false;
            }
            out.openScreen = v;
#endif
        } else {
            // Stray words land here too, as no argument is taken without an option.
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tidewar

#pragma once
#include <optional>
#include <string>

namespace engine {

class World;

/// Plays a world in a desktop window: real clock (or fixed steps), mouse and touch as input, and
/// a drawing of the state the headless world keeps (sprites, particles, lines, world texts, UI
/// widgets).
class WindowRunner {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        std::optional<double> seconds;  // game seconds to play, then return
        std::string screenshot;         // PNG of the last frame, written on return
        // Each drawn frame moves the game by one frame of 1/60 s, with no pacing, so a run plays
        // the same frames on every machine; the world must run on a `ManualClock`.
        bool fixedStep = false;
        std::string title = "Tidewar";
    };

    /// True when a display server is named in the environment.
    static bool DisplayAvailable();
    /// Runs until the window closes, the world quits or `seconds` of game time pass. The world
    /// runs on a real clock unless `fixedStep` is set. Returns false (logged) when no window
    /// could be opened. `screenshotWritten`, when given, tells whether the screenshot asked for
    /// was written.
    static bool Run(World& world, const Settings& settings, bool* screenshotWritten = nullptr);
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class World;
class ImGuiLayer;

/// A window and what draws a world into it: the runner plays through one, and a benchmark can
/// draw frames with it. Pictures are loaded on first use and kept while the view lives.
class WindowView {
public:
    /// nullptr (logged) when no window can be opened.
    static std::unique_ptr<WindowView> Open(int width, int height, const std::string& title);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    int width() const;
    int height() const;
    /// Draws the world's state into the back buffer: the world through the main camera, then the UI.
    void Draw(World& world);
    /// Shows the back buffer.
    void Present();
    /// The back buffer as a PNG; false (logged) when it cannot be read or written.
    bool SaveScreenshot(const std::string& path);
    /// The immediate-mode widgets drawn over each frame.
    ImGuiLayer& Gui();

private:
    struct Parts;
    explicit WindowView(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};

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
        std::string title;  // the window's caption, from the application
        std::function<bool()> stop;  // asked each frame: true ends the run as closing the window does
    };

    /// True when a display server is named in the environment.
    static bool DisplayAvailable();
    /// Runs until the window closes, the world quits, `stop` answers true or `seconds` of game
    /// time pass. The world
    /// runs on a real clock unless `fixedStep` is set. Returns false (logged) when no window
    /// could be opened. `screenshotWritten`, when given, tells whether the screenshot asked for
    /// was written.
    static bool Run(World& world, const Settings& settings, bool* screenshotWritten = nullptr);
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>

namespace windowtest {

/// The X server's own pointer, moved and pressed through its test extension (XTest): a click
/// made with it reaches the game as a player's does, from the server through SDL's event queue
/// into the window runner's input. The X headers stay in the source file: their macros clash
/// with ordinary names.
class XPointer {
public:
    /// Connects to the display named in the environment; `problem` says why when it cannot.
    static std::unique_ptr<XPointer> Connect(std::string& problem);
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    /// Moves the pointer onto pixel (x, y) of the top-level window titled `title` (origin at
    /// its top left), then presses and releases the left button there. False (with `problem`)
    /// when no such window is shown.
    bool Click(const std::string& title, int x, int y, std::string& problem);
    /// The left button held down at pixel (x, y), moved there held, and let go where it is: a
    /// drag made of these over several frames reaches the game as a finger's does.
    bool Press(const std::string& title, int x, int y, std::string& problem);
    bool MoveTo(const std::string& title, int x, int y, std::string& problem);
    void Release();
    /// The wheel turned `notches` at pixel (x, y): positive away from the player (up).
    bool Wheel(const std::string& title, int x, int y, int notches, std::string& problem);
    /// Presses and releases the key named `keysym` ("Right", "space", "7") over the window.
    bool Key(const std::string& title, const std::string& keysym, std::string& problem);

private:
    struct Parts;
    /// Moves the pointer onto pixel (x, y) of the window titled `title`.
    bool Point(const std::string& title, int x, int y, std::string& problem);
    explicit XPointer(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};

}  // namespace windowtest

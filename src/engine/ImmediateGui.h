#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Signal.h"

namespace engine {

class World;

/// A drawing pass of immediate-mode widgets over the frame, for developer panels and read-outs:
/// each call places one widget at a rectangle in screen pixels from the top-left corner. A
/// runner with a window supplies one each frame to the passes of `Passes(world)`.
class ImmediateGui {
public:
    /// Pixels from the top-left corner of the screen.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Style {
        int fontSize = 13;
        Color text = Color::white();
        /// Text from the left edge, middle high (else centred).
        bool alignLeft = false;
        /// No background or frame (an invisible button).
        bool transparent = false;
    };

    virtual ~ImmediateGui() = default;
    /// True in the pass in which the button was released over (one press, seen once).
    virtual bool Button(const Rect& rect, const std::string& text, const Style& style) = 0;
    virtual void Label(const Rect& rect, const std::string& text, const Style& style) = 0;
    /// Edits `text` in place while it has the keyboard.
    virtual void TextField(const Rect& rect, std::string& text, const Style& style) = 0;
    virtual void Box(const Rect& rect, Color color) = 0;
    /// Widgets until `EndScrollView` scroll inside `view` over `contentHeight`; their rectangles
    /// stay in screen pixels of the unscrolled content. `scrollY` is kept by the caller.
    virtual void BeginScrollView(const Rect& view, float contentHeight, float& scrollY, float barWidth) = 0;
    virtual void EndScrollView() = 0;
    virtual float TextWidth(const std::string& text, int fontSize) = 0;

    /// A world's GUI passes, called in the order added.
    static Signal<ImmediateGui&>& Passes(World& world);
};

}  // namespace engine

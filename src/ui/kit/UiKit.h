#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class ScrollRect;
class Text;
class World;
}  // namespace engine

namespace Drovik {

class KitButton;
class KitConfirm;
class KitCountdown;
class KitGrid;
class KitItemCell;
class KitList;
class KitPriceButton;
class KitTabBar;
class KitToggle;
class ToastNotify;
class UILimitReach;
struct GridSpec;

/// The clock a countdown runs on: real time goes on while the game is paused, game time slows
/// and stops with it.
enum class KitClock { Real, Game };
/// A countdown's text.
enum class KitTimeFormat {
    /// "01m05s", with hours "01h02m05s".
    Letters,
    /// "01:05", the parts from the first that is not zero.
    Digits,
    /// "00:01:05": hours, minutes and seconds always.
    DigitsFull,
};

/// The parts every screen and popup is built from, in the look of `UiStyle`. Each call makes
/// nodes under `parent` and answers the parts a screen keeps references to; the nodes belong to
/// the scene. Pictures come from the sprite catalogue; a missing one leaves the plain shape in
/// its colour.
class UiKit {
public:
    /// The parts of a popup frame: the popup's own object (inactive), its dimming backdrop, the
    /// panel that scales, its title and its close button.
    struct PopupParts {
        engine::Node* root = nullptr;
        engine::Node* blackPanel = nullptr;
        engine::Node* mainPanel = nullptr;
        engine::Text* title = nullptr;
        KitButton* close = nullptr;
    };
    /// An icon with its counter beside it.
    struct IconCounter {
        engine::Node* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* counter = nullptr;
    };
    /// A frame with a filled image over it; set the fill amount.
    struct ProgressBar {
        engine::Node* root = nullptr;
        engine::Image* fill = nullptr;
    };

    explicit UiKit(engine::World& world) : m_world(world) {}

    /// Places a rectangle: equal anchors pin a box of `size` at `position` from that anchor; a span
    /// stretches it, with `size` as the margin's size delta.
    static engine::RectTransform* Place(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                        engine::Vector2 position, engine::Vector2 size);
    /// A rectangle under `parent`: pinned at `position` from the centre anchor with `size`.
    static engine::Node* Box(engine::Node& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size);
    /// A rectangle filling `parent`.
    static engine::Node* Fill(engine::Node& parent, const std::string& name);
    /// A dark navy panel.
    engine::Node* Panel(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size);
    /// A popup frame filling `parent`, inactive: a backdrop that takes presses (so nothing
    /// under the popup can be pressed), a centred panel, its title and a close button at the
    /// top right corner.
    PopupParts PopupFrame(engine::Node& parent, const std::string& name, const std::string& title);
    /// A centred label that takes no presses.
    engine::Text* Label(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                        const std::string& text, int fontSize);
    /// A button with a label; an icon and a price line when given.
    KitButton* Button(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                      const std::string& label, const std::string& icon = {}, const std::string& price = {});
    IconCounter IconWithCounter(engine::Node& parent, const std::string& name, engine::Vector2 position,
                                const std::string& icon);
    ProgressBar Bar(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size);
    /// Tabs side by side across `width`, the first chosen, each with a hidden lock and red dot.
    KitTabBar* TabBar(engine::Node& parent, const std::string& name, engine::Vector2 position, float width,
                      const std::vector<std::string>& labels);
    /// A vertical list of `size` with pooled cells of `cellHeight`; each cell is made by
    /// `makeCell` once.
    KitList* List(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                  float cellHeight, const std::function<void(engine::Node& cell)>& makeCell);
    /// A pooled grid filling `region` (a box the layout placed): rows of `gridSpec.columns` cells
    /// over a scroll view, as many as the tallest canvas shows and one row more; each cell is
    /// made by `makeCell` once.
    KitGrid* Grid(engine::Node& region, const std::string& name, const GridSpec& gridSpec,
                  const std::function<void(engine::Node& cell)>& makeCell);
    /// The item cell's parts, filling `cell`; it takes presses as a whole.
    KitItemCell* ItemCell(engine::Node& cell);
    /// An on/off switch, off.
    KitToggle* Toggle(engine::Node& parent, const std::string& name);
    /// A countdown label, stopped and empty.
    KitCountdown* Countdown(engine::Node& parent, const std::string& name, KitClock clock, KitTimeFormat format);
    /// A button with a price line that greys itself while `canAfford` answers false.
    KitPriceButton* PriceButton(engine::Node& parent, const std::string& name, engine::Vector2 size,
                                const std::string& label, const std::string& icon, const std::string& price,
                                std::function<bool()> canAfford);
    /// The limit-reached label, hidden until its first pop (scale 0).
    UILimitReach* LimitReach(engine::Node& parent, const std::string& name, const std::string& text);
    /// A yes-or-no popup in the kit's frame, hidden.
    KitConfirm* Confirm(engine::Node& parent, const std::string& name, const std::string& title,
                        const std::string& yes, const std::string& no);
    /// A notification dot at the top right corner of `owner`, hidden.
    engine::Node* RedDot(engine::Node& owner);
    /// The text toast, hidden.
    ToastNotify* Toast(engine::Node& parent, const std::string& name);
    /// An image of the named picture (plain when the catalogue lacks it).
    engine::Image* Picture(engine::Node& node, const std::string& sprite, engine::Color color);

private:
    /// A vertical scroll view on `node` with its content hanging from the top edge.
    engine::ScrollRect* VerticalScroll(engine::Node& node);

    engine::World& m_world;
};

}  // namespace Drovik

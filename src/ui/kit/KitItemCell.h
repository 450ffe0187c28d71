#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

/// The one look of an item everywhere (gear, aircraft, ammunition, accessories, collection and
/// reward cells): picture, frame in the grade's colour, level, count or shards with their bar,
/// red dot, lock, selection and equipped marks, and a greyed look. Made by `UiKit::ItemCell`;
/// the cells of each screen keep it beside their own data.
class KitItemCell : public engine::Component {
public:
    /// What the cell shows. Only what changed since the last `Show` is redrawn.
    struct Look {
        std::string sprite;
        /// Common (0) to Exotic; out of the range reads as Common.
        int32_t grade = 0;
        /// Drawn as "Lv." and the number; a negative level hides the line.
        int32_t level = -1;
        /// A count ("x5") or shards over the next cost ("3/10", "MAX"); empty hides it.
        std::string count;
        /// The shards' bar from 0 to 1; negative hides it.
        float bar = -1;
        bool dot = false;
        bool locked = false;
        bool selected = false;
        bool equipped = false;
        bool greyed = false;
        bool operator==(const Look&) const = default;
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Node> bar;
    engine::Ref<engine::Node> dot;
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::Node> selectObj;
    engine::Ref<engine::Node> equipObj;

    void Show(const Look& look);
    const Look& look() const { return m_look; }

private:
    void Redraw(const Look& look, bool all);
    Look m_look;
    bool m_drawn = false;
};

}  // namespace Drovik

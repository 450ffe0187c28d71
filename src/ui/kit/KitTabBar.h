#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class Node;
}

namespace Drovik {

class KitButton;

/// A row of tabs, one chosen at a time, each with a lock and a red dot (the bottom menu's).
/// A locked tab takes no press and cannot be chosen. Made by `UiKit::TabBar`.
class KitTabBar : public engine::Component {
public:
    std::vector<engine::Ref<KitButton>> tabs;
    /// Per tab, hidden until set.
    std::vector<engine::Ref<engine::Node>> locks;
    std::vector<engine::Ref<engine::Node>> dots;
    /// The index of the tab chosen by a press or by `Select`.
    engine::Signal<int32_t> onSelect;

    int32_t Selected() const { return m_selected; }
    /// Chooses a tab (an index out of range or a locked tab is ignored) and colours the row.
    void Select(int32_t index);
    void SetLocked(int32_t index, bool locked);
    bool IsLocked(int32_t index) const;
    void SetDot(int32_t index, bool shown);
    bool HasDot(int32_t index) const;

private:
    int32_t m_selected = -1;
};

}  // namespace Drovik

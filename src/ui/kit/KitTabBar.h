#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Drovik {

class KitButton;

/// A row of tabs, one chosen at a time. Made by `UiKit::TabBar`.
class KitTabBar : public engine::Component {
public:
    std::vector<engine::Ref<KitButton>> tabs;
    /// The index of the tab chosen by a press or by `Select`.
    engine::Signal<int32_t> onSelect;

    int32_t Selected() const { return m_selected; }
    /// Chooses a tab (an index out of range is ignored) and colours the row.
    void Select(int32_t index);

private:
    int32_t m_selected = -1;
};

}  // namespace Drovik

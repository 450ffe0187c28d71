#include "ui/kit/KitTabBar.h"

#include "engine/Image.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void KitTabBar::Select(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size())) return;
    m_selected = index;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (KitButton* tab = tabs[i].get())
            if (engine::Image* image = tab->background.get())
                image->color = static_cast<int32_t>(i) == index ? UiStyle::TAB_CHOSEN : UiStyle::TAB_IDLE;
    onSelect.Invoke(index);
}

}  // namespace Drovik

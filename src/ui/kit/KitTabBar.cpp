/*
 * Keeps one tab chosen, colours the row to match and reports the choice through onSelect. Locks
 * and dots have no flags of their own here: the active state of a tab's node in locks or dots is
 * the state, so these lists must follow the order of tabs.
 */
#include "ui/kit/KitTabBar.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {
engine::Node* At(const std::vector<engine::Ref<engine::Node>>& list, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}
}  // namespace

// Choosing the current tab again still calls onSelect. m_selected changes first, so listeners can
// already read Selected().
void KitTabBar::Select(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size()) || IsLocked(index)) return;
    m_selected = index;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (KitButton* tab = tabs[i].get())
            if (engine::Image* image = tab->background.get())
                image->color = static_cast<int32_t>(i) == index ? UiStyle::TAB_CHOSEN : UiStyle::TAB_IDLE;
    onSelect.Invoke(index);
}

// Locking the chosen tab leaves it chosen; only later presses and Select calls are refused.
void KitTabBar::SetLocked(int32_t index, bool locked) {
    if (engine::Node* lock = At(locks, index)) lock->SetActive(locked);
    if (index >= 0 && index < static_cast<int32_t>(tabs.size()))
        if (KitButton* tab = tabs[static_cast<size_t>(index)].get())
            if (engine::Button* button = tab->button.get()) button->interactable = !locked;
}

bool KitTabBar::IsLocked(int32_t index) const {
    const engine::Node* lock = At(locks, index);
    return lock && lock->activeSelf();
}

void KitTabBar::SetDot(int32_t index, bool shown) {
    if (engine::Node* dot = At(dots, index)) dot->SetActive(shown);
}

bool KitTabBar::HasDot(int32_t index) const {
    const engine::Node* dot = At(dots, index);
    return dot && dot->activeSelf();
}

}  // namespace Drovik

/*
 * Stores a battle object's level and passes level and stat changes on to the hook components in
 * its subtree. The two hook lists are gathered lazily, each on its first use, and every call walks
 * a copy of its list.
 */
#include "battle/NonEntityController.h"

#include <string>

void NonEntityController::SetLevel(int32_t value) {
    level = value;
    if (engine::TextMesh* text = txtLevel.get()) text->text = std::to_string(level);
    // A copy: a hook may add components, which the cache must not see mid-walk.
    const auto hooks = onUpLevels();
    for (const auto& hook : hooks)
        if (IOnUpLevel* h = hook.get()) h->OnUpLevel(level);
}

void NonEntityController::InitStats() {
    // Copied for the same reason as in SetLevel; the Ref test skips hooks destroyed since the
    // gathering or by an earlier hook.
    const auto hooks = onStats();
    for (const auto& hook : hooks)
        if (IOnStats* h = hook.get()) h->OnInitStat();
}

void NonEntityController::UpdateStats() {
    const auto hooks = onStats();
    for (const auto& hook : hooks)
        if (IOnStats* h = hook.get()) h->OnUpdateStat();
}

namespace {

template <class T>
void Gather(const engine::Node* node, std::vector<engine::Ref<T>>& out) {
    if (!node) return;
    for (T* found : node->GetComponentsInChildren<T>()) out.emplace_back(found);
}

}  // namespace

const std::vector<engine::Ref<IOnUpLevel>>& NonEntityController::onUpLevels() {
    // A flag rather than an empty-list test, so an object without hooks is searched only once.
    // Hooks added after that search are not called.
    if (!m_upLevelsGathered) {
        m_upLevelsGathered = true;
        Gather(node(), m_onUpLevels);
    }
    return m_onUpLevels;
}

const std::vector<engine::Ref<IOnStats>>& NonEntityController::onStats() {
    if (!m_statsGathered) {
        m_statsGathered = true;
        Gather(node(), m_onStats);
    }
    return m_onStats;
}

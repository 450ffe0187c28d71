/*
 * Forwards a component's accessors to its node and turns changes of the enabled flag into
 * lifecycle hooks.
 */
#include "engine/Component.h"

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const { return m_node->transform(); }
World& Component::world() const { return m_node->world(); }
const std::string& Component::name() const { return m_node->name(); }

void Component::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    Canvas::LayoutChanged(m_node);
    if (!m_node || destroying() || !m_node->activeInHierarchy()) return;
    if (value) {
        m_node->world().Wake(this);
    } else if (m_activeAndEnabled) {
        // Cleared before the hook runs, so `OnDisable` already sees `isActiveAndEnabled()` answer
        // false.
        m_activeAndEnabled = false;
        OnDisable();
    }
}

}  // namespace engine

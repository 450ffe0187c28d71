/*
 * Looks up component classes by name in a table filled by the constructor and runs the factory it
 * finds.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Log.h"

namespace engine {

ComponentRegistry::ComponentRegistry(std::initializer_list<Entry> entries) {
    // When two entries share a name, `emplace` keeps the first and drops the later one.
    for (const Entry& entry : entries) m_Factories.emplace(entry.name, entry.factory);
}

bool ComponentRegistry::Contains(std::string_view name) const { return m_Factories.count(std::string(name)) > 0; }

Component* ComponentRegistry::Add(Node& node, std::string_view name) const {
    auto it = m_Factories.find(std::string(name));
    if (it == m_Factories.end()) {
        Log::Warning("Unknown component class " + std::string(name));
        return nullptr;
    }
    return it->second(node);
}

}  // namespace engine

#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Node.h"

namespace engine {

class Component;

/// Components named in data: a closed table from class name to a factory that adds that class
/// to a node. The table is fixed when it is built; nothing is loaded or registered later.
class ComponentRegistry {
public:
    using Factory = Component* (*)(Node& node);

    /// One entry: `Entry::Of<T>("T")`.
    struct Entry {
        std::string name;
        Factory factory;

        template <class T>
        static Entry Of(std::string name) {
            return {std::move(name), [](Node& node) -> Component* { return node.AddComponent<T>(); }};
        }
    };

    ComponentRegistry(std::initializer_list<Entry> entries);

    bool Contains(std::string_view name) const;
    /// Adds a component of the named class to `node`; an unknown name adds nothing, is logged
    /// ("Unknown component class <name>") and answers nullptr.
    Component* Add(Node& node, std::string_view name) const;

private:
    std::unordered_map<std::string, Factory> m_Factories;
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// An ordered list of listeners, invoked in the order they were added (a button's `onClick`,
/// a skeleton's complete event). Invoking walks a snapshot: a listener added during a dispatch
/// is kept and first called by the next `Invoke`; one removed during it is not called again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for `RemoveListener`. An empty function is ignored (answers 0).
    int AddListener(Listener listener) {
        if (!listener) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = m_nextId++;
        entry->fn = std::move(listener);
        m_entries.push_back(std::move(entry));
        return m_entries.back()->id;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i]->id == id) {
                m_entries[i]->removed = true;
                m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }
    size_t listenerCount() const { return m_entries.size(); }

    void Invoke(Args... args) const {
        if (m_entries.empty()) return;
        auto snapshot = m_entries;
        for (auto& e : snapshot)
            if (!e->removed) e->fn(args...);
    }

private:
    struct Entry {
        int id = 0;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    int m_nextId = 1;
};

}  // namespace engine

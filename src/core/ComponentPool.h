#pragma once
#include <utility>
#include <vector>

namespace Drovik {

/// A stack of spare values of T, made with T's default constructor when it runs dry.
template <class T>
class ComponentPool {
public:
    T Get() {
        if (m_Pool.empty()) return T{};
        T top = std::move(m_Pool.back());
        m_Pool.pop_back();
        return top;
    }
    void Free(T component) { m_Pool.push_back(std::move(component)); }
    size_t size() const { return m_Pool.size(); }

private:
    std::vector<T> m_Pool;
};

}  // namespace Drovik

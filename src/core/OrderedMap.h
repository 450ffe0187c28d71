#pragma once
#include <charconv>
#include <cstddef>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Drovik {

/// A dictionary that enumerates its entries in insertion order; re-assigning a key keeps its
/// place, erasing and re-adding moves it to the end. References and iterators stay valid until
/// their entry is erased. JSON form: one object with the entries in order (`ToJson` below).
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (auto& e : entries) insert(e);
    }
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) { Reindex(); }
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            Swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            clear();
            Swap(other);
        }
        return *this;
    }

    // --- enumeration, in insertion order ---
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_type size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // --- look-up ---
    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_entries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_entries.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return m_index.count(key) > 0; }
    size_type count(const K& key) const { return m_index.count(key); }
    /// Throws `std::out_of_range` for an absent key, as `std::map::at` does.
    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: absent key");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap::at: absent key");
        return it->second;
    }

    // --- changes ---
    /// The value under `key`, appended default-constructed when absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto it = find(key);
        if (it != end()) return {it, false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(m_entries.end());
        m_index.emplace(key, last);
        return {last, true};
    }
    /// Adds the entry when its key is absent; an existing entry is left as it is.
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    /// Sets the value, keeping the key's place when it exists.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }
    size_type erase(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return 0;
        m_entries.erase(it->second);
        m_index.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        m_index.erase(pos->first);
        return m_entries.erase(pos);
    }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    /// Equal entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.m_entries == b.m_entries; }

private:
    void Reindex() {
        m_index.clear();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) m_index.emplace(it->first, it);
    }
    void Swap(OrderedMap& other) noexcept {
        // Swapping lists keeps their iterators valid, so the swapped indexes stay right.
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
    }

    std::list<value_type> m_entries;
    // Key to entry, so look-ups do not walk the list.
    std::unordered_map<K, iterator, Hash, Eq> m_index;
};

namespace OrderedMapJson {

// JSON object names are texts: text keys go as they are, integer and enumeration keys as
// their decimal text.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(std::is_integral_v<K>, "OrderedMap JSON keys are texts, integers or enumerations");
        return std::to_string(key);
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_convertible_v<const std::string&, K>) {
        return text;
    } else {
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        N n{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("OrderedMap: object name is not a number");
        return static_cast<K>(n);
    }
}

}  // namespace OrderedMapJson

/// JSON object with the entries in enumeration order (use an ordered JSON tree to keep it).
template <class BasicJson, class K, class V, class H, class E>
void to_json(BasicJson& j, const OrderedMap<K, V, H, E>& map) {
    j = BasicJson::object();
    for (const auto& [key, value] : map) j[OrderedMapJson::KeyText(key)] = value;
}

/// Rebuilds the entries in the object's member order; anything but an object is an error.
template <class BasicJson, class K, class V, class H, class E>
void from_json(const BasicJson& j, OrderedMap<K, V, H, E>& map) {
    if (!j.is_object()) throw std::invalid_argument("OrderedMap: JSON value is not an object");
    map.clear();
    for (auto it = j.begin(); it != j.end(); ++it)
        map.insert_or_assign(OrderedMapJson::KeyFromText<K>(it.key()), it.value().template get<V>());
}

}  // namespace Drovik

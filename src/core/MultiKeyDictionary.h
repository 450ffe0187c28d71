#pragma once
#include <unordered_map>

namespace Drovik {

/// A two-level map: the first key to an inner map from the second key to the value. Indexing by
/// a first key creates its empty inner map when absent.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::unordered_map<K1, std::unordered_map<K2, V>> {
public:
    using Base = std::unordered_map<K1, std::unordered_map<K2, V>>;
    using Base::Base;
    using Base::operator[];

    /// True when the first key holds an inner map with the second key; creates nothing.
    bool ContainsKey(const K1& firstKey, const K2& secondKey) const {
        auto it = this->find(firstKey);
        return it != this->end() && it->second.count(secondKey) > 0;
    }
};

}  // namespace Drovik

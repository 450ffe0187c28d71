#pragma once
#include <cstring>
#include <type_traits>

namespace engine {

/// Equal to the bit: tells a real change from a write of the same value, where `==` would call
/// 0 and -0 the same (and a NaN a change).
template <class T>
    requires std::is_trivially_copyable_v<T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine

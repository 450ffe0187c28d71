#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

/// A small number per C++ type, dense from 0 and fixed for the run. Registries keyed by type
/// index or compare it, where a `std::type_index` would hash and compare the type's name.
/// `const` and `volatile` do not count: `Of<const T>` is `Of<T>`.
class TypeSlot {
public:
    template <class T>
    static uint32_t Of() {
        return Slot<std::remove_cv_t<T>>();
    }

private:
    template <class T>
    static uint32_t Slot() {
        static const uint32_t slot = Next();
        return slot;
    }
    static uint32_t Next();
};

}  // namespace engine

/*
 * Numbers types from one atomic counter, so concurrent first uses differ.
 */
#include "engine/TypeSlot.h"

#include <atomic>

namespace engine {

uint32_t TypeSlot::Next() {
    static std::atomic<uint32_t> s_next{0};
    return s_next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine

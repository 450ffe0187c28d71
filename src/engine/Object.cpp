/*
 * Gives each object its id from one atomic process-wide counter, starting at 1.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int32_t> s_nextInstanceId{1};
}

Object::Object() : m_instanceId(s_nextInstanceId.fetch_add(1)) {}

}  // namespace engine

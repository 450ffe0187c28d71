/*
 * Writes a controller into its type's slot, growing the per-world table first; slots skipped over
 * read as absent.
 */
#include "core/Controllers.h"

#include "engine/Log.h"

namespace Drovik {

void Controllers::Store(uint32_t type, engine::Object* object, void* as) {
    if (!object) engine::Log::Error("add null controller");
    auto& dict = WorldStatic<State>().m_Dict;
    if (type >= dict.size()) dict.resize(type + 1);
    dict[type] = Entry{engine::Ref<engine::Object>(object), as};
}

}  // namespace Drovik

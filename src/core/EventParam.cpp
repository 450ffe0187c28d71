/*
 * Builds the log text for a slot read as the wrong type. The checked getters in the header call it
 * after a failed read and then return their fallback, so a mismatch is reported without
 * interrupting the caller.
 */
#include "core/EventParam.h"

#include "engine/Log.h"

namespace Drovik {

const char* EventParam::Value::KindName(Kind kind) {
    switch (kind) {
        case Kind::Empty: return "empty";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Long: return "long";
        case Kind::Float: return "float";
        case Kind::Enum: return "enum";
        case Kind::Vector3: return "Vector3";
        case Kind::Text: return "text";
        case Kind::Node: return "node";
        case Kind::Component: return "component";
        case Kind::Object: return "object";
    }
    return "?";
}

void EventParam::Value::LogMismatch(const std::string& wanted) const {
    // Appended piece by piece: GCC 12 misreads `"literal" + std::string` as an overlapping copy.
    std::string text = "EventParam: a slot holding ";
    text += KindName(kind());
    // The kind alone cannot tell one enumeration from another, so the recorded type is added;
    // shared objects get the same below.
    if (auto* e = std::get_if<EnumSlot>(&m_Data)) text.append(" ").append(TypeName(e->type));
    if (auto* o = std::get_if<ObjectSlot>(&m_Data)) text.append(" ").append(TypeName(o->type));
    text.append(" was read as ").append(wanted);
    engine::Log::Error(text);
}

}  // namespace Drovik

/*
 * Converts event parameters to JSON text by switching on each value's kind; enums are written as
 * numbers and empty values as null.
 */
#include "services/AnalyticEvent.h"

#include <nlohmann/json.hpp>

namespace Drovik {

std::string AnalyticEvent::ParamsToJson(const Params& params) {
    // The ordered type keeps insertion order, where the library's default object sorts its keys.
    // Starting from object() makes an empty parameter list print as {} instead of null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    using Kind = EventParam::Value::Kind;
    for (const auto& [key, value] : params) {
        switch (value.kind()) {
            case Kind::Bool: json[key] = value.GetBool(); break;
            case Kind::Int:
            case Kind::Enum: json[key] = value.GetInt(); break;
            case Kind::Long: json[key] = value.GetLong(); break;
            case Kind::Float: json[key] = value.GetFloat(); break;
            case Kind::Text: json[key] = value.GetString(); break;
            case Kind::Empty: json[key] = nullptr; break;
            default: json[key] = EventParam::Value::KindName(value.kind()); break;
        }
    }
    return json.dump();
}

}  // namespace Drovik

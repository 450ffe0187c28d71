#pragma once
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "engine/JsonValues.h"

// JSON form of colours in records and tables: written as [r, g, b, a] (channels 0..1); read
// also from "#RRGGBB" / "#RRGGBBAA" and [r, g, b]. Include wherever a record with a colour
// member declares its JSON fields.

NLOHMANN_JSON_NAMESPACE_BEGIN

template <>
struct adl_serializer<engine::Color> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const engine::Color& value) {
        json = BasicJson::array({value.r, value.g, value.b, value.a});
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, engine::Color& value) {
        if (!engine::ReadColor(nlohmann::json(json), value))
            throw std::invalid_argument("colour is neither \"#RRGGBB(AA)\" nor [r, g, b(, a)]");
    }
};

NLOHMANN_JSON_NAMESPACE_END

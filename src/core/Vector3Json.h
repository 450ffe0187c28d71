#pragma once
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Vector3.h"

// JSON form of 3-vectors in records and tables: [x, y, z]; [x, y] reads with z = 0. Include
// wherever a record with a vector member declares its JSON fields.

NLOHMANN_JSON_NAMESPACE_BEGIN

template <>
struct adl_serializer<engine::Vector3> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const engine::Vector3& value) {
        json = BasicJson::array({value.x, value.y, value.z});
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, engine::Vector3& value) {
        if (!json.is_array() || json.size() < 2 || json.size() > 3)
            throw std::invalid_argument("vector is not [x, y] or [x, y, z]");
        for (const auto& part : json)
            if (!part.is_number()) throw std::invalid_argument("vector part is not a number");
        value = engine::Vector3(json[0].template get<float>(), json[1].template get<float>(),
                                json.size() == 3 ? json[2].template get<float>() : 0.0f);
    }
};

NLOHMANN_JSON_NAMESPACE_END

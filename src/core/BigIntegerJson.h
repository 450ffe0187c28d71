#pragma once
#include <concepts>
#include <stdexcept>
#include <string>

#include "core/BigInteger.h"

// JSON form of big integers: their decimal text, so no digit is lost to a double. Reading also
// takes a plain JSON integer (hand-written tables). Include this wherever a record with a
// BigInteger member declares its JSON fields.

namespace Drovik {

// Exact type only: BigInteger converts implicitly from every integer, and these must not
// catch the JSON conversions of plain integers.
template <class BasicJson, std::same_as<BigInteger> T>
void to_json(BasicJson& json, const T& value) {
    json = value.ToString();
}

template <class BasicJson, std::same_as<BigInteger> T>
void from_json(const BasicJson& json, T& value) {
    if (json.is_string()) {
        if (!BigInteger::TryParse(json.template get_ref<const std::string&>(), value))
            throw std::invalid_argument("big integer text is not a decimal number");
    } else if (json.is_number_unsigned()) {
        value = BigInteger(json.template get<uint64_t>());
    } else if (json.is_number_integer()) {
        value = BigInteger(json.template get<int64_t>());
    } else {
        throw std::invalid_argument("big integer is neither a decimal text nor an integer");
    }
}

}  // namespace Drovik

#pragma once
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"

// How a record declares its JSON form: one line listing its members in the order they are
// written. A record of the game declares its converters in its header (DROVIK_JSON_DECLARE,
// core/JsonFieldsFwd.h) and lists its members in a .cpp with DROVIK_JSON_DEFINE or
// DROVIK_JSON_DERIVED_DEFINE; DROVIK_JSON_FIELDS defines them inline, for records local to one
// .cpp.
//
//     struct ShipSaveData {
//         int32_t level = 1;
//         std::string name = "Gunboat";
//         std::vector<int32_t> slots;
//         DROVIK_JSON_FIELDS(ShipSaveData, level, name, slots)
//     };
//
//     struct BossSaveData : ShipSaveData {
//         float timer = 30.0f;
//         DROVIK_JSON_DERIVED_FIELDS(BossSaveData, ShipSaveData, timer)  // base members first
//     };
//
// Writing gives one JSON object with those members, named as declared, in that order (the
// services use an ordered tree). Reading sets only the members present in the text: a member
// missing from older text keeps the value the constructor gave it, and so does a number member
// stored as null (the writer turns a NaN or infinite float into null; losing the whole record
// for it would be worse). Text that is not an object, or a member of the wrong kind, fails the
// whole read, and the JSON service answers empty. The failure names the member it happened in,
// as a path of members and list positions ("Data[3].baseAtk: ...", `JsonFields::ReadError`).
//
// Members may be of any type the tree converts: numbers, booleans, texts, enumerations (as their
// integer), std::vector, OrderedMap (core/OrderedMap.h), other records, std::shared_ptr of a
// record (null for none), BigInteger (include core/BigIntegerJson.h). At most 63 members a line.
//
// A stored record declares the ranges of its members beside its member list, with
// DROVIK_JSON_RANGES; reading then moves a number outside its range to the nearest bound, an
// unknown enumeration to its empty value, and cuts a list or map to its largest count, each
// logged once per member and run. A range names a member, or "*" for every number member not
// named; the ranges of a list's or map's member hold for its numbers.
//
//     DROVIK_JSON_RANGES(ShipSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"slot", -1, 12})

namespace Drovik::JsonFields {

/// The range of a stored member: its numbers (or a list's or a map's) within [low, high], an
/// enumeration outside it becomes `empty`, a list or map holds at most `maxCount` entries.
struct FieldRange {
    const char* name;
    double low;
    double high;
    double empty = 0;
    std::size_t maxCount = 10000;
};

/// Largest count or amount kept in a 32-bit member: room for the sums the game makes of them.
inline constexpr double COUNT_MAX = 1e9;
/// Largest time stamp in ticks (the end of year 9999), so that a span added to it stays in range.
inline constexpr double TICKS_MAX = 3155378975999999999.0;

/// The ranges a record declares (DROVIK_JSON_RANGES); none for a record that declares none.
template <class Record>
struct Ranges {
    static constexpr std::span<const FieldRange> fields{};
    static constexpr const char* record = "";
};

/// Where a member being read is checked: its range (nullptr for none) and its record's name.
struct Limit {
    const FieldRange* range = nullptr;
    const char* record = "";
};

template <class Record>
constexpr Limit LimitOf(const char* name) {
    const FieldRange* all = nullptr;
    for (const FieldRange& range : Ranges<Record>::fields) {
        if (std::strcmp(range.name, name) == 0) return {&range, Ranges<Record>::record};
        if (std::strcmp(range.name, "*") == 0) all = &range;
    }
    return {all, Ranges<Record>::record};
}

/// Logs a value moved into its range, once per member and run.
void ReportLimited(const Limit& limit, const char* name, const std::string& was, const std::string& now);

template <class BasicJson>
using EnableIfJson = std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int>;

template <class BasicJson>
void RequireObject(const BasicJson& json) {
    if (!json.is_object()) throw std::invalid_argument("JSON value of a record is not an object");
}

template <class BasicJson, class T>
void Write(BasicJson& json, const char* name, const T& field) {
    json[name] = field;
}

/// A member that could not be read: `path()` leads from the record read down to it
/// ("Data[3].baseAtk"), `reason()` tells what was wrong; `what()` is both.
class ReadError : public std::invalid_argument {
public:
    ReadError(std::string path, std::string reason)
        : std::invalid_argument(path + ": " + reason), m_path(std::move(path)), m_reason(std::move(reason)) {}
    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

    /// `outer` followed by an inner path: a member after a dot, a list position directly.
    static std::string Join(const std::string& outer, const std::string& inner) {
        if (inner.empty()) return outer;
        return inner.front() == '[' ? outer + inner : outer + "." + inner;
    }

private:
    std::string m_path;
    std::string m_reason;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// Lists are read element by element so that a failure can name its position.
template <class BasicJson, class T>
void ReadValue(const BasicJson& json, T& field) {
    if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        if (!json.is_array()) throw std::invalid_argument(std::string("type must be array, but is ") + json.type_name());
        T read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Appended piecewise: "[" + to_string(i) trips a false -Wrestrict in GCC 12.
            std::string at(1, '[');
            at += std::to_string(i);
            at += ']';
            try {
                read.push_back(json[i].template get<typename T::value_type>());
            } catch (const ReadError& e) {
                throw ReadError(ReadError::Join(at, e.path()), e.reason());
            } catch (const std::exception& e) {
                throw ReadError(at, e.what());
            }
        }
        field = std::move(read);
    } else {
        // The tree would wrap a number too large for the member into some other number: such a
        // field is damaged. (A fraction is cut off, as the tree does.)
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            bool fits = true;
            if (json.is_number_unsigned()) fits = std::in_range<T>(json.template get<uint64_t>());
            else if (json.is_number_integer()) fits = std::in_range<T>(json.template get<int64_t>());
            else if (json.is_number_float()) {
                const double d = json.template get<double>();
                fits = d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                       d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            }
            if (!fits) throw std::invalid_argument(json.dump() + " does not fit the member's whole-number type");
        }
        json.get_to(field);
    }
}

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<OrderedMap<K, V, H, E>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

inline std::string NumberText(double value) {
    Tree text = value;
    return text.dump();
}

// The number `json` holds moved into the member's range and type; false for a value that is not
// a number (left to the plain read, which names the wrong kind).
template <class BasicJson, class T>
bool ReadLimitedNumber(const BasicJson& json, T& field, const Limit& limit, const char* name) {
    if (!json.is_number()) return false;
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    double low = limit.range->low, high = limit.range->high;
    if constexpr (std::is_integral_v<Number>) {
        low = std::max(low, static_cast<double>(std::numeric_limits<Number>::lowest()));
        // The largest double below the type's top converts back without overflow.
        high = std::min(high, std::nextafter(static_cast<double>(std::numeric_limits<Number>::max()), 0.0));
    } else {
        low = std::max(low, static_cast<double>(std::numeric_limits<Number>::lowest()));
        high = std::min(high, static_cast<double>(std::numeric_limits<Number>::max()));
    }
    // Whole numbers compare exactly where the double would round them.
    bool below = false, above = false;
    if (json.is_number_unsigned()) {
        const uint64_t v = json.template get<uint64_t>();
        above = static_cast<long double>(v) > static_cast<long double>(high);
        below = static_cast<long double>(v) < static_cast<long double>(low);
    } else if (json.is_number_integer()) {
        const int64_t v = json.template get<int64_t>();
        above = static_cast<long double>(v) > static_cast<long double>(high);
        below = static_cast<long double>(v) < static_cast<long double>(low);
    } else {
        const double v = json.template get<double>();
        above = v > high;
        below = v < low;
    }
    if constexpr (std::is_enum_v<T>) {
        if (below || above) {
            ReportLimited(limit, name, json.dump(), NumberText(limit.range->empty));
            field = static_cast<T>(static_cast<Number>(limit.range->empty));
            return true;
        }
    } else if (below || above) {
        const double bound = below ? low : high;
        ReportLimited(limit, name, json.dump(), NumberText(bound));
        field = static_cast<T>(bound);
        return true;
    }
    if constexpr (std::is_enum_v<T>)
        field = static_cast<T>(json.template get<Number>());
    else
        json.get_to(field);
    return true;
}

template <class T>
constexpr bool LIMITED_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// A list or map of numbers, whose entries each take the member's range.
template <class T>
struct NumberEntries : std::false_type {};
template <class E, class A>
struct NumberEntries<std::vector<E, A>> : std::bool_constant<LIMITED_NUMBER<E>> {};
template <class K, class V, class H, class E>
struct NumberEntries<OrderedMap<K, V, H, E>> : std::bool_constant<LIMITED_NUMBER<V>> {};
template <class V, class C, class A>
struct NumberEntries<std::map<std::string, V, C, A>> : std::bool_constant<LIMITED_NUMBER<V>> {};

template <class BasicJson, class T>
void ReadLimited(const BasicJson& json, T& field, const Limit& limit, const char* name, std::true_type);

// A list or map cut to its largest count; its numbers within the member's range.
template <class BasicJson, class T>
void ReadLimitedEntries(const BasicJson& json, T& field, const Limit& limit, const char* name) {
    const std::size_t most = limit.range->maxCount;
    if (json.size() <= most) {
        ReadLimited(json, field, limit, name, std::true_type{});
        return;
    }
    ReportLimited(limit, name, std::to_string(json.size()) + " entries", std::to_string(most) + " entries");
    BasicJson cut = json.is_array() ? BasicJson::array() : BasicJson::object();
    std::size_t kept = 0;
    for (auto it = json.begin(); it != json.end() && kept < most; ++it, ++kept) {
        if (json.is_array())
            cut.push_back(*it);
        else
            cut[it.key()] = *it;
    }
    ReadLimited(cut, field, limit, name, std::true_type{});
}

// The entries of a list or map read as they stand, their numbers within the member's range.
template <class BasicJson, class T>
void ReadLimited(const BasicJson& json, T& field, const Limit& limit, const char* name, std::true_type) {
    if constexpr (IsVector<T>::value && NumberEntries<T>::value) {
        if (!json.is_array()) throw std::invalid_argument(std::string("type must be array, but is ") + json.type_name());
        T read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            if (!ReadLimitedNumber(json[i], element, limit, name)) ReadValue(json[i], element);
            read[i] = element;
        }
        field = std::move(read);
    } else if constexpr (IsOrderedMap<T>::value && NumberEntries<T>::value) {
        if (!json.is_object()) throw std::invalid_argument("OrderedMap: JSON value is not an object");
        T read;
        for (auto it = json.begin(); it != json.end(); ++it) {
            typename T::mapped_type value{};
            if (!ReadLimitedNumber(it.value(), value, limit, name)) ReadValue(it.value(), value);
            read.insert_or_assign(OrderedMapJson::KeyFromText<typename T::key_type>(it.key()), value);
        }
        field = std::move(read);
    } else if constexpr (IsTextMap<T>::value && NumberEntries<T>::value) {
        if (!json.is_object()) throw std::invalid_argument(std::string("type must be object, but is ") + json.type_name());
        T read;
        for (auto it = json.begin(); it != json.end(); ++it) {
            typename T::mapped_type value{};
            if (!ReadLimitedNumber(it.value(), value, limit, name)) ReadValue(it.value(), value);
            read.insert_or_assign(it.key(), value);
        }
        field = std::move(read);
    } else {
        ReadValue(json, field);
    }
}

template <class BasicJson, class T>
void ReadLimited(const BasicJson& json, T& field, const Limit& limit, const char* name) {
    if constexpr (LIMITED_NUMBER<T>) {
        if (ReadLimitedNumber(json, field, limit, name)) return;
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        ReadValue(json, field);
        const BigInteger low(static_cast<int64_t>(limit.range->low));
        if (field < low) {
            ReportLimited(limit, name, field.ToString(), low.ToString());
            field = low;
        }
        return;
    } else if constexpr ((IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) || IsOrderedMap<T>::value ||
                         IsTextMap<T>::value) {
        if (json.is_array() || json.is_object()) {
            ReadLimitedEntries(json, field, limit, name);
            return;
        }
    }
    ReadValue(json, field);
}

template <class BasicJson, class T>
void Read(const BasicJson& json, const char* name, T& field);

template <class BasicJson, class T>
void Read(const BasicJson& json, const char* name, T& field, const Limit& limit) {
    if (!limit.range) {
        Read(json, name, field);
        return;
    }
    auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_null()) return;
    }
    try {
        ReadLimited(*it, field, limit, name);
    } catch (const ReadError& e) {
        throw ReadError(ReadError::Join(name, e.path()), e.reason());
    } catch (const std::exception& e) {
        throw ReadError(name, e.what());
    }
}

/// A member of `Record` read: within its declared range when the record declares ranges.
template <class Record, class BasicJson, class T>
void ReadMember(const BasicJson& json, const char* name, T& field) {
    if constexpr (Ranges<Record>::fields.empty())
        Read(json, name, field);
    else
        Read(json, name, field, LimitOf<Record>(name));
}

template <class BasicJson, class T>
void Read(const BasicJson& json, const char* name, T& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_null()) return;
    }
    try {
        ReadValue(*it, field);
    } catch (const ReadError& e) {
        throw ReadError(ReadError::Join(name, e.path()), e.reason());
    } catch (const std::exception& e) {
        throw ReadError(name, e.what());
    }
}

/// Compares the members of a record with the JSON object it was read from, by name at every
/// depth, as writing the record and comparing the two trees would, without writing it: a member
/// the record has and the text lacks is reported as `missing`, a member of the text the record
/// does not know as not missing, each by its path (as `ReadError` names it), in the order the
/// record's members and then the text's are met. A member whose type has no walk of its own
/// (not a record, list, shared record or plain value) is written and its tree compared.
class MemberCheck {
public:
    using Report = std::function<void(bool missing, const std::string& path)>;

    explicit MemberCheck(Report report) : m_report(std::move(report)) {}

    /// `value` read from `text`.
    template <class T>
    void Compare(const Tree& text, const T& value);

    /// Two trees: `written` (a value written) against `text`.
    void CompareTrees(const Tree& written, const Tree& text);

    /// The record member `name` of the object being compared (called by the records' walks).
    template <class T>
    void Member(const char* name, const T& value);

    /// A record whose `members(*this)` calls `Member` for each of its members, in written order.
    template <class Members>
    void Object(const Tree& text, const Members& members) {
        if (!text.is_object()) return;
        const Tree* object = m_object;
        const size_t position = m_position, seenFrom = m_seenFrom;
        m_object = &text;
        m_position = 0;
        m_seenFrom = m_seen.size();
        m_seen.resize(m_seenFrom + text.size(), 0);
        members(*this);
        Unknown(text, m_seenFrom);
        m_seen.resize(m_seenFrom);
        m_object = object;
        m_position = position;
        m_seenFrom = seenFrom;
    }

private:
    template <class T>
    static constexpr bool PLAIN = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

    // The text member `name` of the current object, marked as known; nullptr when it has none.
    const Tree* Find(const char* name);
    // The path from the record compared down to `key`, inside the current path.
    void Enter(std::string_view key);
    void Unknown(const Tree& text, size_t seenFrom);

    Report m_report;
    std::string m_path;
    const Tree* m_object = nullptr;  // the text object whose members are being matched
    size_t m_position = 0;           // of the next record member, tried first in the text
    size_t m_seenFrom = 0;           // where the current object's marks start in `m_seen`
    std::vector<char> m_seen;        // per text member of the open objects: a record member has it
};

template <class T>
void MemberCheck::Compare(const Tree& text, const T& value) {
    if constexpr (PLAIN<T>) {
        return;  // written as a plain value: nothing to compare inside
    } else if constexpr (HasMembers<T>) {
        Object(text, [&value](MemberCheck& check) { drovik_json_members(check, value); });
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        if (!text.is_array()) return;
        if constexpr (!PLAIN<typename T::value_type>) {
            const size_t outer = m_path.size();
            const size_t count = std::min(value.size(), text.size());
            for (size_t i = 0; i < count; ++i) {
                m_path += '[';
                m_path += std::to_string(i);
                m_path += ']';
                Compare(text[i], value[i]);
                m_path.resize(outer);
            }
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) Compare(text, *value);  // null is written as null
    } else {
        Tree written;
        ToTree(written, value);
        CompareTrees(written, text);
    }
}

template <class T>
void MemberCheck::Member(const char* name, const T& value) {
    const size_t outer = m_path.size();
    const Tree* found = Find(name);
    if (!found) {
        Enter(name);
        m_report(true, m_path);
    } else if constexpr (!PLAIN<T>) {
        Enter(name);
        Compare(*found, value);
    }
    m_path.resize(outer);
}

}  // namespace Drovik::JsonFields

#define DROVIK_JSON_WRITE_FIELD(field) ::Drovik::JsonFields::Write(drovik_json, #field, drovik_record.field);
#define DROVIK_JSON_READ_FIELD(field) \
    ::Drovik::JsonFields::ReadMember<DrovikRecord>(drovik_json, #field, drovik_record.field);
#define DROVIK_JSON_CHECK_FIELD(field) drovik_check.Member(#field, drovik_record.field);

/// Declares the record's JSON members in written order (see the top of core/JsonFields.h).
#define DROVIK_JSON_FIELDS(Type, ...)                                                             \
    template <class BasicJson, ::Drovik::JsonFields::EnableIfJson<BasicJson> = 0>                 \
    friend void to_json(BasicJson& drovik_json, const Type& drovik_record) {                      \
        drovik_json = BasicJson::object();                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_WRITE_FIELD, __VA_ARGS__))          \
    }                                                                                              \
    template <class BasicJson, ::Drovik::JsonFields::EnableIfJson<BasicJson> = 0>                 \
    friend void from_json(const BasicJson& drovik_json, Type& drovik_record) {                    \
        ::Drovik::JsonFields::RequireObject(drovik_json);                                          \
        using DrovikRecord = Type;                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_READ_FIELD, __VA_ARGS__))           \
    }                                                                                              \
    template <class Check>                                                                         \
        requires std::is_same_v<Check, ::Drovik::JsonFields::MemberCheck>                          \
    friend void drovik_json_members(Check& drovik_check, const Type& drovik_record) {             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_CHECK_FIELD, __VA_ARGS__))          \
    }

/// As DROVIK_JSON_FIELDS for a record derived from a record: the base's members come first.
#define DROVIK_JSON_DERIVED_FIELDS(Type, Base, ...)                                               \
    template <class BasicJson, ::Drovik::JsonFields::EnableIfJson<BasicJson> = 0>                 \
    friend void to_json(BasicJson& drovik_json, const Type& drovik_record) {                      \
        to_json(drovik_json, static_cast<const Base&>(drovik_record));                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_WRITE_FIELD, __VA_ARGS__))          \
    }                                                                                              \
    template <class BasicJson, ::Drovik::JsonFields::EnableIfJson<BasicJson> = 0>                 \
    friend void from_json(const BasicJson& drovik_json, Type& drovik_record) {                    \
        from_json(drovik_json, static_cast<Base&>(drovik_record));                                \
        using DrovikRecord = Type;                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_READ_FIELD, __VA_ARGS__))           \
    }                                                                                              \
    template <class Check>                                                                         \
        requires std::is_same_v<Check, ::Drovik::JsonFields::MemberCheck>                          \
    friend void drovik_json_members(Check& drovik_check, const Type& drovik_record) {             \
        drovik_json_members(drovik_check, static_cast<const Base&>(drovik_record));               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_CHECK_FIELD, __VA_ARGS__))          \
    }

/// Defines the converters DROVIK_JSON_DECLARE declared, members in written order; in a .cpp,
/// in the namespace of the class.
#define DROVIK_JSON_DEFINE(Type, ...)                                                             \
    void to_json(::nlohmann::ordered_json& drovik_json, const Type& drovik_record) {              \
        drovik_json = ::nlohmann::ordered_json::object();                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_WRITE_FIELD, __VA_ARGS__))          \
    }                                                                                              \
    void from_json(const ::nlohmann::ordered_json& drovik_json, Type& drovik_record) {            \
        ::Drovik::JsonFields::RequireObject(drovik_json);                                          \
        using DrovikRecord = Type;                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_READ_FIELD, __VA_ARGS__))           \
    }                                                                                              \
    void drovik_json_members(::Drovik::JsonFields::MemberCheck& drovik_check, const Type& drovik_record) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_CHECK_FIELD, __VA_ARGS__))          \
    }

/// As DROVIK_JSON_DEFINE for a record derived from a record: the base's members come first.
#define DROVIK_JSON_DERIVED_DEFINE(Type, Base, ...)                                               \
    void to_json(::nlohmann::ordered_json& drovik_json, const Type& drovik_record) {              \
        to_json(drovik_json, static_cast<const Base&>(drovik_record));                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_WRITE_FIELD, __VA_ARGS__))          \
    }                                                                                              \
    void from_json(const ::nlohmann::ordered_json& drovik_json, Type& drovik_record) {            \
        from_json(drovik_json, static_cast<Base&>(drovik_record));                                \
        using DrovikRecord = Type;                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_READ_FIELD, __VA_ARGS__))           \
    }                                                                                              \
    void drovik_json_members(::Drovik::JsonFields::MemberCheck& drovik_check, const Type& drovik_record) { \
        drovik_json_members(drovik_check, static_cast<const Base&>(drovik_record));               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DROVIK_JSON_CHECK_FIELD, __VA_ARGS__))          \
    }

/// Declares the ranges of a stored record's members (see the top of core/JsonFields.h): before
/// its DROVIK_JSON_DEFINE, in namespace Drovik.
#define DROVIK_JSON_RANGES(Type, ...)                                                              \
    template <>                                                                                    \
    struct JsonFields::Ranges<Type> {                                                              \
        static constexpr ::Drovik::JsonFields::FieldRange list[] = {__VA_ARGS__};                   \
        static constexpr std::span<const ::Drovik::JsonFields::FieldRange> fields{list};           \
        static constexpr const char* record = #Type;                                               \
    };

NLOHMANN_JSON_NAMESPACE_BEGIN

/// Shared records: null for none; reading builds the object with its constructor first, so its
/// missing members keep their constructor values.
template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        auto built = std::make_shared<T>();
        json.get_to(*built);
        value = std::move(built);
    }
};

NLOHMANN_JSON_NAMESPACE_END

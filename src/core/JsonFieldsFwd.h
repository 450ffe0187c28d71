#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The declaring half of core/JsonFields.h, for headers: a record declares its JSON converters
// here and defines them in a .cpp that includes core/JsonFields.h, so the JSON library is
// compiled where the members are converted and nowhere else.
//
//     // ShipSaveData.h                              // the folder's converters .cpp
//     struct ShipSaveData {                           DROVIK_JSON_DEFINE(ShipSaveData, level, name)
//         int32_t level = 1;
//         std::string name = "Gunboat";
//         DROVIK_JSON_DECLARE(ShipSaveData)
//     };
//
// Records are converted over the ordered tree (members in written order), the one tree the
// JSON service and the configuration loader use.

namespace Drovik::JsonFields {

using Tree = nlohmann::ordered_json;
class MemberCheck;

// Whether a value has converters of its own (declared records, and records whose converters
// are defined inline with DROVIK_JSON_FIELDS), found by argument-dependent look-up.
template <class T>
concept HasToJson = requires(Tree& tree, const T& value) { to_json(tree, value); };
template <class T>
concept HasFromJson = requires(const Tree& tree, T& value) { from_json(tree, value); };

/// Writes `value` into a fresh tree. A record with converters is written through them, which
/// needs nothing of the JSON library here; any other value (a list, a map) goes through the
/// tree's own conversions and needs <nlohmann/json.hpp> where this is instantiated.
template <class TreeT, class T>
void ToTree(TreeT& tree, const T& value) {
    if constexpr (HasToJson<T>)
        to_json(tree, value);
    else
        tree = value;
}

/// Reads `value` from `tree`, as `ToTree` writes it.
template <class TreeT, class T>
void FromTree(const TreeT& tree, T& value) {
    if constexpr (HasFromJson<T>)
        from_json(tree, value);
    else
        tree.get_to(value);
}

// A record with a members' walk (declared records, and those of DROVIK_JSON_FIELDS).
template <class T>
concept HasMembers = requires(MemberCheck& check, const T& value) { drovik_json_members(check, value); };

/// What `report(missing, path)` hears comparing a value read from `text` with that text (see
/// `MemberCheck` in core/JsonFields.h): through the record's `members` walk (it calls
/// `drovik_json_members`), or by writing it (`write`) for a value without one.
void CompareRecord(const Tree& text, const std::function<void(MemberCheck&)>& members,
                   const std::function<void(bool missing, const std::string& path)>& report);
void CompareWritten(const Tree& text, const std::function<void(Tree&)>& write,
                    const std::function<void(bool missing, const std::string& path)>& report);

}  // namespace Drovik::JsonFields

/// Declares the record's JSON converters (and its members' walk for `JsonFields::MemberCheck`)
/// inside its class; DROVIK_JSON_DEFINE (or DROVIK_JSON_DERIVED_DEFINE) in a .cpp defines them,
/// in the namespace of the class.
#define DROVIK_JSON_DECLARE(Type)                                                                \
    friend void to_json(::nlohmann::ordered_json& drovik_json, const Type& drovik_record);       \
    friend void from_json(const ::nlohmann::ordered_json& drovik_json, Type& drovik_record);     \
    friend void drovik_json_members(::Drovik::JsonFields::MemberCheck& drovik_check, const Type& drovik_record);

#pragma once
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"

namespace _DrovikModules {

/// Objects to JSON text and back. Records declare their members with DROVIK_JSON_FIELDS
/// (core/JsonFields.h); the typed conversions live here because they are templates, and each
/// module supplies the text side (reading and writing the ordered JSON tree).
class IJsonService {
public:
    using Tree = nlohmann::ordered_json;
    virtual ~IJsonService() = default;

    /// JSON text of `obj`; a null shared record gives "null".
    template <class T>
    std::string ToJson(const T& obj) const {
        return Write(Tree(obj));
    }

    /// A new object built by its default constructor with the members present in `json` set
    /// on it; nullptr ("empty") for an empty or unparsable text, for "null", and for text of
    /// the wrong shape.
    template <class T>
    std::shared_ptr<T> FromJson(const std::string& json) const {
        static_assert(std::is_default_constructible_v<T>, "records read from JSON need a default constructor");
        Tree tree = Parse(json);
        if (tree.is_discarded() || tree.is_null()) return nullptr;
        try {
            auto obj = std::make_shared<T>();
            tree.get_to(*obj);
            return obj;
        } catch (const std::exception& e) {
            ReportUnreadable(e.what());
            return nullptr;
        }
    }

    /// The JSON tree of `json`; a discarded tree for an empty or unparsable text.
    virtual Tree Parse(const std::string& json) const = 0;
    /// The text of `tree`.
    virtual std::string Write(const Tree& tree) const = 0;

protected:
    /// Tells that a parsed text did not fit the type asked for.
    virtual void ReportUnreadable(const std::string& reason) const = 0;
};

}  // namespace _DrovikModules

#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/JsonFieldsFwd.h"

namespace _DrovikModules {

/// Objects to JSON text and back. Records declare their members with DROVIK_JSON_DECLARE
/// (core/JsonFieldsFwd.h); the typed conversions live here because they are templates, and each
/// module supplies the text side (reading and writing the ordered JSON tree).
class IJsonService {
public:
    using Tree = nlohmann::ordered_json;
    virtual ~IJsonService() = default;

    /// JSON text of `obj`; a null shared record gives "null".
    template <class T>
    std::string ToJson(const T& obj) const {
        return WriteTree([&obj](Tree& tree) { Fill(tree, obj); });
    }

    /// A new object built by its default constructor with the members present in `json` set
    /// on it; nullptr ("empty") for an empty or unparsable text, for "null", and for text of
    /// the wrong shape.
    template <class T>
    std::shared_ptr<T> FromJson(const std::string& json) const {
        static_assert(std::is_default_constructible_v<T>, "records read from JSON need a default constructor");
        std::shared_ptr<T> obj;
        ReadTree(json, [&obj](const Tree& tree) {
            auto built = std::make_shared<T>();
            Drovik::JsonFields::FromTree(tree, *built);
            obj = std::move(built);
        });
        return obj;
    }

    /// The JSON tree of `json`; a discarded tree for an empty or unparsable text.
    virtual Tree Parse(const std::string& json) const = 0;
    /// The text of `tree`.
    virtual std::string Write(const Tree& tree) const = 0;

protected:
    /// Tells that a parsed text did not fit the type asked for.
    virtual void ReportUnreadable(const std::string& reason) const = 0;

private:
    template <class T>
    static void Fill(Tree& tree, const std::shared_ptr<T>& obj) {
        if (obj) Fill(tree, *obj);  // a null record leaves the tree null
    }
    template <class T>
    static void Fill(Tree& tree, const T& obj) {
        Drovik::JsonFields::ToTree(tree, obj);
    }

    /// The text of a null tree after `fill` has written into it.
    std::string WriteTree(const std::function<void(Tree&)>& fill) const;
    /// Hands the tree of `json` to `read` unless it is empty, unparsable or null; a read that
    /// throws is reported.
    void ReadTree(const std::string& json, const std::function<void(const Tree&)>& read) const;
};

}  // namespace _DrovikModules

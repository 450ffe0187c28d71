/*
 * Builds a table's text by hand, because dump() would indent every level alike. TableText lays out
 * the top-level members and breaks lists of objects into rows; WriteInline recurses through
 * whatever lies below and hands floats to WriteNumber. The helpers append to the caller's string,
 * and ordered_json keeps the members in the order they were inserted.
 */
#include "tools/sheets/TableText.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace Drovik {

namespace {

// A value that survives the trip through float is printed as one: 0.1f widened to double is
// 0.10000000149..., yet comes out as 0.1. Other values print with double precision.
void WriteNumber(std::string& out, double value) {
    char buffer[64];
    const auto single = static_cast<float>(value);
    // The tables' floats are single precision: widened to a double they would print noise.
    const auto end = static_cast<double>(single) == value
                         ? std::to_chars(buffer, buffer + sizeof buffer, single).ptr
                         : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // 5 becomes "5.0", while "0.5" and "1e+20" stay as they are.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // still a float when read
    out += text;
}

void WriteInline(std::string& out, const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& member : value.items()) {
            if (!first) out += ", ";
            first = false;
            // Wrapping the key in a JSON value lets dump() quote and escape it.
            out += nlohmann::ordered_json(member.key()).dump();
            out += ": ";
            WriteInline(out, member.value());
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            WriteInline(out, value[i]);
        }
        out += ']';
    } else if (value.is_number_float()) {
        WriteNumber(out, value.get<double>());
    } else {
        out += value.dump();
    }
}

}  // namespace

std::string TableText(const nlohmann::ordered_json& table) {
    if (!table.is_object()) {
        std::string out;
        WriteInline(out, table);
        return out + "\n";
    }
    std::string out = "{\n";
    size_t left = table.size();
    for (const auto& member : table.items()) {
        out += "  " + nlohmann::ordered_json(member.key()).dump() + ": ";
        const auto& value = member.value();
        // Only the first element decides the layout, and the empty test must precede front(). An
        // empty list is written inline as [].
        if (value.is_array() && !value.empty() && value.front().is_object()) {
            out += "[\n";
            for (size_t i = 0; i < value.size(); ++i) {
                out += "    ";
                WriteInline(out, value[i]);
                out += i + 1 < value.size() ? ",\n" : "\n";
            }
            out += "  ]";
        } else {
            WriteInline(out, value);
        }
        // Counts down to spot the last member: with two members, 1 is left after the first (comma)
        // and 0 after the second (none).
        out += --left ? ",\n" : "\n";
    }
    return out + "}\n";
}

}  // namespace Drovik

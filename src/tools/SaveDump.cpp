/*
 * Writes a preference store as escaped, tab-separated text, one line per key. Each value is
 * dispatched on its stored type, and strings are first offered to the security store for decoding.
 */
#include "tools/SaveDump.h"

#include <charconv>
#include <type_traits>
#include <variant>

#include "core/SecurityPrefs.h"
#include "engine/Prefs.h"

namespace Drovik {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            // Escaping the backslash too keeps the output unambiguous: a real tab gives `\t`,
            // while a typed backslash and t give `\\t`.
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

}  // namespace

std::string SaveDump::Text(const engine::Prefs& store, const _DrovikModules::SecurityPrefs& security) {
    std::string out;
    for (const std::string& key : store.Keys()) {
        const engine::Prefs::Value* value = store.Raw(key);
        if (!value) continue;
        AppendEscaped(out, key);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) {
                    out += "\tint\t" + std::to_string(v);
                } else if constexpr (std::is_same_v<T, float>) {
                    char buffer[32];
                    // The shortest form of a float fits easily in 32 characters, and the result
                    // does not depend on the locale.
                    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
                    out += "\tfloat\t";
                    out.append(buffer, end);
                } else {
                    std::string plain;
                    // `plain` is used only when unsealing succeeds; otherwise the stored text is
                    // written as it is.
                    const bool sealed = security.Unseal(v, plain);
                    out += sealed ? "\tsecure\t" : "\ttext\t";
                    AppendEscaped(out, sealed ? plain : v);
                }
            },
            *value);
        out += '\n';
    }
    return out;
}

}  // namespace Drovik

#pragma once
#include <string>

namespace engine {
class Prefs;
}
namespace _DrovikModules {
class SecurityPrefs;
}

namespace Drovik {

/// A store's entries as text, the secure ones decoded with the game's own store, so that two
/// saves can be compared whatever their cipher texts. One line per entry, sorted by stored key:
/// `key<TAB>kind<TAB>value`, kind being "int", "float" or "text" for plain entries and "secure"
/// for a text that unseals (its value decoded). Floats are written in their shortest exact form;
/// a tab, a line break or a backslash inside a value is written as `\t`, `\n` or `\\`.
class SaveDump {
public:
    static std::string Text(const engine::Prefs& store, const _DrovikModules::SecurityPrefs& security);
};

}  // namespace Drovik

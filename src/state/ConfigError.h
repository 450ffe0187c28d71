#pragma once
#include <string>

namespace Drovik {

/// A problem with a configuration table found at start-up: the file, the member path inside it
/// ("Data[3].baseAtk"; empty for the file as a whole) and what is wrong.
struct ConfigError {
    std::string file;
    std::string field;
    std::string message;

    /// "config/merge-ships.json: Data[3].baseAtk: ..." as the log writes it.
    std::string ToString() const { return file + (field.empty() ? "" : ": " + field) + ": " + message; }
};

}  // namespace Drovik

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Text resources shipped with the game under its data folder. Names are relative to the root
/// and may leave out the extension (".txt", ".json" and ".csv" are tried in that order).
class Resources {
public:
    /// Sets the data folder for the process (the game does at start); empty returns to the default.
    static void SetRoot(const std::filesystem::path& root);
    /// The root set, else the first existing of `<exe dir>/data` and `<exe dir>/../share/tidewar/data`;
    /// empty when none is found.
    static std::filesystem::path Root();
    /// The file's whole text; empty (logged) when missing, or when the name would leave the root
    /// (absolute, "..", or through a link that points outside).
    static std::optional<std::string> LoadText(const std::string& name);
};

}  // namespace engine

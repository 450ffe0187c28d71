#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Text resources shipped with the game under its data folder. Names are relative to the root
/// and may leave out the extension (".txt", ".json" and ".csv" are tried in that order).
class Resources {
public:
    /// Sets the running world's data folder; empty returns to the default. Without a running
    /// world it sets the start-up folder, which every world without one of its own reads (the
    /// application names it before its first world).
    static void SetRoot(const std::filesystem::path& root);
    /// The running world's root, else the start-up folder, else the build tree's `data` beside
    /// the executable (`DataFolder::Locate`); empty when none is found.
    static std::filesystem::path Root();
    /// The file's whole text; empty (logged) when missing, or when the name would leave the root
    /// (absolute, "..", or through a link that points outside).
    static std::optional<std::string> LoadText(const std::string& name);
    /// True when `name` only walks down from the root: not empty, not absolute, no "..".
    /// Checks the text alone; lets data that names files refuse a bad name before any read.
    static bool StaysInside(const std::string& name);
    /// Where the file `name` lives, for readers that open files themselves (pictures): its place
    /// under the root even when missing, so the reader reports that. Empty (logged) when the name
    /// would leave the root, an existing file links outside it, or there is no data folder.
    static std::optional<std::filesystem::path> PathOf(const std::string& name);
};

}  // namespace engine

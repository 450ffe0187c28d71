#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Where the game keeps what it saves.
class DataPaths {
public:
    /// The data folder: `dataDirOption` (the `--data-dir` argument) when not empty, else
    /// `$XDG_DATA_HOME/<appFolder>`, else `~/.local/share/<appFolder>`; created with its parents
    /// when missing. `appFolder` is the application's own folder name, one plain name.
    /// Answers an absolute path, or an empty one (logged) when none can be made.
    static std::filesystem::path Resolve(const std::string& appFolder, const std::string& dataDirOption);
    /// The same from given environment values (empty: unset), for callers that do not read the
    /// process environment.
    static std::filesystem::path Resolve(const std::string& appFolder, const std::string& dataDirOption,
                                         const std::string& xdgDataHome, const std::string& home);
};

}  // namespace engine

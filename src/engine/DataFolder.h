#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Where the game's shipped data (tables, pictures, settings) lies, found from the executable so
/// a built or installed game runs from any working folder.
class DataFolder {
public:
    /// The folder of the running executable; empty when it cannot be told.
    static std::filesystem::path ExecutableFolder();
    /// The first data folder (one holding `config/`) of: `exeFolder / installed` (the install
    /// tree's, e.g. "../share/tidewar"), `exeFolder / "data"` (the build tree's), and `fallback`
    /// (the source tree's, last). Normalised; empty when none holds data.
    static std::filesystem::path Locate(const std::filesystem::path& exeFolder, const std::filesystem::path& installed,
                                        const std::filesystem::path& fallback = {});
};

}  // namespace engine

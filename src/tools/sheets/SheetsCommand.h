#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Drovik {

/// `tidewar-sheets TABLE [--list NAME] [--sheet ADDRESS] [--host URL] [--data-dir DIR]`: fills a
/// table's list (a table read by position: all its level lists, with no `--list`) from its
/// spreadsheet through the sheet-download service and writes the table's data file. The service's token comes from the environment (TOKEN_VARIABLE), its host from
/// `--host` or HOST_VARIABLE; the sheet's address is the table's `docURL` unless given.
class SheetsCommand {
public:
    static constexpr const char* TOKEN_VARIABLE = "TIDEWAR_SHEETS_TOKEN";
    static constexpr const char* HOST_VARIABLE = "TIDEWAR_SHEETS_HOST";
    /// A variable's value; nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    /// The process's own environment.
    static Environment ProcessEnvironment();

    /// Runs the command on `args` (without the program's name): 0 when the table was written,
    /// 1 when the import failed (the table is left as it was), 2 for a wrong command line.
    static int Run(const std::vector<std::string>& args, const Environment& environment,
                   const std::filesystem::path& defaultDataFolder);

    static std::string Usage();
};

}  // namespace Drovik

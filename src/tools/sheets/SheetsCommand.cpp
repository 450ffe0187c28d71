/*
 * Turns a command line into one sheet import. Run checks its input in a fixed order (options,
 * table name, `--list` against the table's layout, token, host, sheet address), and the first
 * failed check logs its reason and returns 2 before the import is called. A value from the command
 * line wins over the environment and over the address in the table's own file. What is left goes
 * to GoogleSheetUtility, whose result becomes exit code 0 or 1. The environment is passed in as a
 * function, so a caller can supply its own variables.
 */
#include "tools/sheets/SheetsCommand.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "tools/sheets/GoogleSheetUtility.h"
#include "tools/sheets/SheetDownload.h"
#include "tools/sheets/SheetTables.h"

namespace Drovik {

namespace {

struct Options {
    std::string table;
    std::string list;
    std::string sheet;
    std::string host;
    std::string dataFolder;
};

// False for an unknown option, a missing value or a missing table name.
bool ReadOptions(const std::vector<std::string>& args, Options& options) {
    // An option takes the next argument whatever it looks like: `--list --sheet` stores "--sheet"
    // as the list's name. A repeated option overwrites its earlier value.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string* value = arg == "--list"       ? &options.list
                             : arg == "--sheet"    ? &options.sheet
                             : arg == "--host"     ? &options.host
                             : arg == "--data-dir" ? &options.dataFolder
                                                   : nullptr;
        if (value) {
            // Tested before the index moves on, so an option in last place is refused instead of
            // reading past the end.
            if (i + 1 >= args.size()) return false;
            *value = args[++i];
        } else if (!arg.empty() && arg.front() != '-' && options.table.empty()) {
            options.table = arg;
        } else {
            // An unknown option, an empty argument and a second table name all end here.
            return false;
        }
    }
    return !options.table.empty();
}

// The table's own sheet address (`member`); empty when its file does not name one.
std::string DocUrlOf(const std::filesystem::path& file, const std::string& member) {
    // A file that cannot be opened yields an empty text, which still goes to the parser.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::ordered_json tree = engine::ParseOrderedJson(text);
    const nlohmann::ordered_json* address = SheetTable::Member(tree, member);
    // The type test keeps get<std::string>() from throwing when the member holds something other
    // than a string.
    return address && address->is_string() ? address->get<std::string>() : "";
}

}  // namespace

SheetsCommand::Environment SheetsCommand::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        // Copied at once, as getenv's buffer may change with a later change of the environment. A
        // variable set to nothing gives an empty string, not nullopt; Run treats both as missing.
        return std::string(value);
    };
}

std::string SheetsCommand::Usage() {
    std::string usage = "usage: tidewar-sheets TABLE [--list NAME] [--sheet ADDRESS] [--host URL] [--data-dir DIR]\n"
                        "  the service token is read from " +
                        std::string(TOKEN_VARIABLE) + ", the host from --host or " + HOST_VARIABLE + "\n  tables:";
    for (const SheetTable& table : SheetTables::All()) usage += " " + table.name;
    return usage + "\n";
}

int SheetsCommand::Run(const std::vector<std::string>& args, const Environment& environment,
                       const std::filesystem::path& defaultDataFolder) {
    Options options;
    if (!ReadOptions(args, options)) {
        engine::Log::Error(Usage());
        return 2;
    }
    const SheetTable* table = SheetTables::Find(options.table);
    if (!table) {
        engine::Log::Error("no table " + options.table + " is imported from sheets\n" + Usage());
        return 2;
    }
    // A table with a layout has all its lists filled in one go, so naming one of them is an error.
    if (table->layout && !options.list.empty()) {
        engine::Log::Error(table->name + " fills its lists from one sheet together: give no --list");
        return 2;
    }
    SheetService service;
    service.token = environment(TOKEN_VARIABLE).value_or("");
    if (service.token.empty()) {
        engine::Log::Error(std::string("the service token is not set: put it in ") + TOKEN_VARIABLE);
        return 2;
    }
    // An empty `--host` counts as not given and falls back to the variable.
    service.host = !options.host.empty() ? options.host : environment(HOST_VARIABLE).value_or("");
    if (service.host.empty()) {
        engine::Log::Error(std::string("the service's host is not set: give --host or ") + HOST_VARIABLE);
        return 2;
    }
    if (std::string refusal = SheetDownload::RefusalOf(service.host); !refusal.empty()) {
        engine::Log::Error(refusal);
        return 2;
    }
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? defaultDataFolder : std::filesystem::path(options.dataFolder);
    // The table's file is searched for an address only when `--sheet` gives none.
    const std::string sheet = !options.sheet.empty() ? options.sheet : DocUrlOf(dataFolder / table->file, table->sheetMember);
    if (sheet.empty()) {
        engine::Log::Error(table->file + " names no sheet (" + table->sheetMember + "): give --sheet");
        return 2;
    }
    // The callback captures `dataFolder` and `table` by reference, so it has to run before Run
    // returns.
    const bool written = GoogleSheetUtility::ParseGoogleDocToConfigAsset(
        service, dataFolder, *table, sheet, options.list,
        [&](bool) { engine::Log::Info("wrote " + (dataFolder / table->file).string()); });
    return written ? 0 : 1;
}

}  // namespace Drovik

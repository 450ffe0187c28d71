#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sheets/SheetService.h"
#include "tools/sheets/SheetTable.h"

namespace Drovik {

/// The generic spreadsheet import: fills a table's list from a sheet's rows by matching the
/// column headers to the row's member names. A failed download, an unreadable answer or a bad
/// cell leaves the table as it was.
class GoogleSheetUtility {
public:
    using Tree = nlohmann::ordered_json;
    /// A sheet: rows of cell texts, header row first.
    using Rows = std::vector<std::vector<std::string>>;
    using OnLoadComplete = std::function<void(bool)>;

    /// Downloads the sheet at `docUrl` and fills the list `listToParse` (empty: the table's
    /// first list) of `table`'s data file under `dataFolder`. The file is written whole before
    /// `onLoadComplete(true)` runs; on any failure it is left as it was and false answered.
    static bool ParseGoogleDocToConfigAsset(const SheetService& service, const std::filesystem::path& dataFolder,
                                            const SheetTable& table, const std::string& docUrl,
                                            const std::string& listToParse = "",
                                            const OnLoadComplete& onLoadComplete = {});

    /// The sheet's rows (with `skipFirstLine`, without the header row); nullopt, logged, when
    /// the download fails or the answer is not a JSON array of rows of cells. Neither the
    /// sheet's address nor the answer is logged: sheets may hold what only the studio should read.
    static std::optional<Rows> DownLoadCsvEditor(const SheetService& service, const std::string& url,
                                                 bool skipFirstLine);

    /// Replaces the list `listToParse` (empty: the first list member) of the table tree `asset`
    /// with rows built from `rows`, or, for a table read by position (no `listToParse` then),
    /// all its laid-out lists, and logs the change count. The failure's message, or empty;
    /// on failure `asset` is unchanged.
    static std::string ParseCSVToConfigAsset(const Rows& rows, Tree& asset, const SheetTable& table,
                                             const std::string& listToParse = "");

    /// Converts `cell` for a row member whose default value is `kind` (an enumeration when
    /// `names` is given) into `value`. False: nothing to store. Throws std::invalid_argument for
    /// a cell that is not a number, or not a member name, where one is needed.
    static bool SetFieldValue(const Tree& kind, const SheetTable::EnumNames* names, const std::string& cell,
                              Tree& value);

    /// Rows that differ between two lists (either may be missing): the difference of their
    /// counts plus each position present in both whose JSON texts differ.
    static int32_t CalculateChange(const Tree* previous, const Tree* next);

    /// The member a header cell names: its first parenthesised part and every blank removed,
    /// trimmed and lower-cased ("Base Atk (text)" → "baseatk").
    static std::string NormaliseHeader(const std::string& cell);

private:
    // A table read by position: every laid-out list rebuilt from the whole sheet.
    static std::string ParseLaidOut(const Rows& rows, Tree& asset, const SheetTable& table,
                                    const std::string& listToParse);
    static Tree BuildRows(const Rows& rows, const SheetTable::List& list);
};

}  // namespace Drovik

/*
 * Takes a table from its data file through a sheet download and back to disk.
 * ParseGoogleDocToConfigAsset parses the file, DownLoadCsvEditor turns the service's JSON answer
 * into rows of text, and ParseCSVToConfigAsset fills a copy of the tree, either by header through
 * BuildRows or by position through ParseLaidOut. The copy has to pass the table's own check before
 * it replaces the tree, and only then does WriteWhole touch the file. Bad cells travel as
 * std::invalid_argument up to ParseCSVToConfigAsset, which turns them into a message; later steps
 * report failure by text or by an empty optional.
 */
#include "tools/sheets/GoogleSheetUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/NumberHelper.h"
#include "core/StringHelper.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "tools/sheets/EngineEditorHelper.h"
#include "tools/sheets/SheetDownload.h"
#include "tools/sheets/TableText.h"

namespace Drovik {

namespace {

// The cast matters because std::isspace is undefined for negative values, which is what the bytes
// of non-ASCII text are where char is signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trim(const std::string& text) {
    size_t from = 0;
    size_t to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

int64_t ParseInteger(const std::string& cell) {
    std::string text = Trim(cell);
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first: "+12"
    // reads as 12.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, so "12.5" and "12abc" are refused instead of
    // being cut to 12. A number too large for 64 bits is refused through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + cell + "\" is not a whole number");
    return value;
}

// A cell of the answer: a text, or a number or truth value written as its JSON text.
bool ReadCell(const nlohmann::ordered_json& cell, std::string& text) {
    if (cell.is_string()) text = cell.get<std::string>();
    else if (cell.is_null()) text.clear();
    else if (cell.is_number() || cell.is_boolean()) text = cell.dump();
    else return false;
    return true;
}

// One row that is not an array, or one cell that is an array or object, rejects the whole answer,
// so a half-read sheet never reaches a table. Rows may differ in length; BuildRows copes with
// short ones.
std::optional<GoogleSheetUtility::Rows> ReadRows(const std::string& answer) {
    const nlohmann::ordered_json tree = engine::ParseOrderedJson(answer);
    if (tree.is_discarded() || !tree.is_array()) return std::nullopt;
    GoogleSheetUtility::Rows rows;
    rows.reserve(tree.size());
    for (const auto& row : tree) {
        if (!row.is_array()) return std::nullopt;
        auto& cells = rows.emplace_back();
        cells.reserve(row.size());
        for (const auto& cell : row)
            if (!ReadCell(cell, cells.emplace_back())) return std::nullopt;
    }
    return rows;
}

// Written beside the file and moved over it, so the table is whole at every moment.
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to move
        // a file that is still open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first makes a failure that would surface only when the buffer is written out,
        // such as a full disk, visible to the test below.
        out.flush();
        if (!out) {
            error = "could not write " + part.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites the same error code.
        error = "could not replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

}  // namespace

// Only the space character is removed from inside the text; Trim then takes tabs and line breaks
// off the ends. BuildRows compares the result with lower-cased member names.
std::string GoogleSheetUtility::NormaliseHeader(const std::string& cell) {
    return Lower(Trim(WithoutSpaces(StringHelper::RemoveBetweenParenthesis(cell))));
}

bool GoogleSheetUtility::SetFieldValue(const Tree& kind, const SheetTable::EnumNames* names, const std::string& cell,
                                       Tree& value) {
    // An enumeration is stored as the position of its name in the list, compared without case and
    // with the cell's spaces removed: "crit rate" against Atk, Hp, CritRate gives 2. A blank cell
    // answers false so that the caller decides what stays, while an unknown name throws.
    if (names) {
        const std::string name = Lower(Trim(WithoutSpaces(cell)));
        if (name.empty()) return false;
        for (size_t i = 0; i < names->size(); ++i)
            if (Lower((*names)[i]) == name) {
                value = static_cast<int32_t>(i);
                return true;
            }
        throw std::invalid_argument("\"" + cell + "\" names no member");
    }
    const bool empty = cell.empty();
    // Floats are tested before numbers because is_number() is true for them too; in the other
    // order every fractional column would go through ParseInteger and be refused.
    if (kind.is_number_float()) {
        float number = 0;
        if (!empty && !NumberHelper::TryParseFloat(cell, number))
            throw std::invalid_argument("\"" + cell + "\" is not a number");
        value = number;
    } else if (kind.is_number()) {
        // Only a truly empty cell counts as 0. One that holds just blanks goes to ParseInteger and
        // throws.
        value = empty ? 0 : ParseInteger(cell);
    } else if (kind.is_boolean()) {
        value = !empty;
    } else if (kind.is_string()) {
        value = cell;
    } else {
        value = nullptr;
    }
    return true;
}

GoogleSheetUtility::Tree GoogleSheetUtility::BuildRows(const Rows& rows, const SheetTable::List& list) {
    if (rows.empty()) throw std::invalid_argument("the sheet has no header row");
    // Each column's member, by the header's normalised name; empty for a column of nothing.
    std::vector<std::string> columns;
    // Headers are resolved once, so the row loop works by column index. A header that matches no
    // member leaves an empty name, and its column is skipped, which lets a sheet carry notes
    // beside its data.
    for (const std::string& header : rows.front()) {
        const std::string key = NormaliseHeader(header);
        std::string member;
        for (const auto& field : list.defaultRow.items())
            if (Lower(field.key()) == key) {
                member = field.key();
                break;
            }
        columns.push_back(member);
    }
    Tree built = Tree::array();
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Each row starts as a copy of the default, so members without a column keep their default
        // values and the declared order of members is preserved.
        Tree element = list.defaultRow;
        bool anyCell = false;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].empty()) continue;
            // A row shorter than the header is read as if its missing cells were empty.
            const std::string cell = i < row.size() ? row[i] : "";
            if (!Trim(cell).empty()) anyCell = true;
            Tree& field = element[columns[i]];
            const SheetTable::EnumNames* names = list.EnumOf(columns[i]);
            try {
                if (field.is_array()) {
                    // Several columns with the same header feed one array member, each adding an
                    // element: cells "a" and "b" under a repeated header append both, in column
                    // order. The kind comes from the list's default row, not from the field,
                    // because the field grows while the columns are read. An empty default array
                    // gives no hint, so its cells are taken as text.
                    const Tree& defaults = list.defaultRow[columns[i]];
                    const Tree kind = defaults.empty() ? Tree("") : defaults.front();
                    Tree value;
                    // A blank enumeration cell still adds a null, which keeps later elements at
                    // the position of their column.
                    if (!SetFieldValue(kind, names, cell, value)) value = nullptr;
                    field.push_back(std::move(value));
                } else {
                    Tree value;
                    // A blank cell keeps the default only for an enumeration; a number becomes 0
                    // and a text becomes empty.
                    if (SetFieldValue(field, names, cell, value)) field = std::move(value);
                }
            } catch (const std::invalid_argument& e) {
                // Index 0 is the header, so r + 1 is the row number counted from 1: the first data
                // row, r = 1, is reported as row 2. This holds because the caller passes the rows
                // with their header.
                throw std::invalid_argument("row " + std::to_string(r + 1) + ", " + columns[i] + ": " + e.what());
            }
        }
        // A row whose matched columns are all blank is left out, so spacer rows add nothing. Its
        // cells have been converted by then, so a bad one would already have thrown.
        if (anyCell) built.push_back(std::move(element));
    }
    return built;
}

int32_t GoogleSheetUtility::CalculateChange(const Tree* previous, const Tree* next) {
    const auto count = [](const Tree* list) { return list && list->is_array() ? static_cast<int32_t>(list->size()) : 0; };
    if (!previous || !next || !previous->is_array() || !next->is_array()) return std::max(count(previous), count(next));
    // Lists of 3 and 5 rows with one differing row among the first 3 count 2 + 1 = 3 changes.
    // Comparison is by position, so a row inserted at the top makes the rows after it count as
    // changed wherever they differ from their new neighbour.
    int32_t changed = std::abs(count(previous) - count(next));
    const size_t both = std::min(previous->size(), next->size());
    for (size_t i = 0; i < both; ++i)
        if ((*previous)[i].dump() != (*next)[i].dump()) ++changed;
    return changed;
}

std::string GoogleSheetUtility::ParseCSVToConfigAsset(const Rows& rows, Tree& asset, const SheetTable& table,
                                                      const std::string& listToParse) {
    if (!asset.is_object()) return table.file + " does not hold a table";
    if (table.layout) return ParseLaidOut(rows, asset, table, listToParse);
    // With no list named, the first array in the file's own order is taken, which the ordered JSON
    // type preserves. That list must also be described in the table, or the import stops below.
    std::string member = listToParse;
    if (member.empty())
        for (const auto& field : asset.items())
            if (field.value().is_array()) {
                member = field.key();
                break;
            }
    if (member.empty() || !asset.contains(member) || !asset[member].is_array())
        return table.file + " has no list " + (listToParse.empty() ? std::string("to fill") : listToParse);
    const SheetTable::List* list = table.ListOf(member);
    if (!list) return table.name + "'s list " + member + " is not imported from sheets";

    // All work happens on a copy, so each early return leaves the caller's tree untouched.
    Tree filled = asset;
    try {
        filled[member] = BuildRows(rows, *list);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    if (std::string failure = table.check(filled); !failure.empty())
        return table.file + " would not read back: " + failure;
    // The count needs both the old and the new list, so it is taken before the move replaces the
    // old one.
    engine::Log::Info(table.name + " Change Count: " + std::to_string(CalculateChange(&asset[member], &filled[member])));
    asset = std::move(filled);
    return "";
}

std::string GoogleSheetUtility::ParseLaidOut(const Rows& rows, Tree& asset, const SheetTable& table,
                                             const std::string& listToParse) {
    if (!listToParse.empty())
        return table.name + " fills its lists from one sheet together: give no --list";
    // Every list is confirmed before the layout runs, so a file that lacks one is reported by
    // name. Member also accepts JSON pointers, which is how nested lists are found.
    for (const std::string& member : table.laidOutLists) {
        const Tree* list = SheetTable::Member(asset, member);
        if (!list || !list->is_array()) return table.file + " has no list " + member;
    }
    Tree filled = asset;
    if (std::string failure = table.layout(rows, filled); !failure.empty()) return failure;
    if (std::string failure = table.check(filled); !failure.empty())
        return table.file + " would not read back: " + failure;
    int32_t changed = 0;
    for (const std::string& member : table.laidOutLists)
        changed += CalculateChange(SheetTable::Member(asset, member), SheetTable::Member(filled, member));
    engine::Log::Info(table.name + " Change Count: " + std::to_string(changed));
    asset = std::move(filled);
    return "";
}

std::optional<GoogleSheetUtility::Rows> GoogleSheetUtility::DownLoadCsvEditor(const SheetService& service,
                                                                              const std::string& url,
                                                                              bool skipFirstLine) {
    engine::Log::Info("DownloadCSV: requesting the sheet");
    auto request = EngineEditorHelper::GetWebRequestCsvFromAuthUrl(service, url);
    // Send returns only once the request has been answered, so the result can be read straight
    // away.
    SheetDownload::Send(*request);
    if (!request->succeeded()) {
        engine::Log::Error("Error downloading: " + (request->error.empty() ? std::string("no answer") : request->error));
        return std::nullopt;
    }
    std::optional<Rows> rows = ReadRows(request->body);
    if (!rows) {
        engine::Log::Error("the sheet's answer is not a JSON array of rows of cells (" +
                           std::to_string(request->body.size()) + " bytes)");
        return std::nullopt;
    }
    if (skipFirstLine && !rows->empty()) rows->erase(rows->begin());
    return rows;
}

bool GoogleSheetUtility::ParseGoogleDocToConfigAsset(const SheetService& service,
                                                     const std::filesystem::path& dataFolder, const SheetTable& table,
                                                     const std::string& docUrl, const std::string& listToParse,
                                                     const OnLoadComplete& onLoadComplete) {
    const std::filesystem::path file = dataFolder / table.file;
    std::ifstream in(file, std::ios::binary);
    // Stream-buffer iterators do not set the stream's state flags, so the test of the stream below
    // tells whether the file opened. Reading the table before the download means an unreadable
    // file costs no request.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Tree asset = engine::ParseOrderedJson(text);
    if (!in || asset.is_discarded() || !asset.is_object()) {
        engine::Log::Error("cannot read " + file.string() + ": the table is left as it was");
        return false;
    }
    // The header row is kept, because BuildRows matches columns by it and a layout receives the
    // whole sheet.
    const std::optional<Rows> rows = DownLoadCsvEditor(service, docUrl, false);
    if (!rows) return false;
    if (std::string failure = ParseCSVToConfigAsset(*rows, asset, table, listToParse); !failure.empty()) {
        engine::Log::Error(failure + ": the table is left as it was");
        return false;
    }
    std::string error;
    if (!WriteWhole(file, TableText(asset), error)) {
        engine::Log::Error(error + ": the table is left as it was");
        return false;
    }
    // The callback runs only on success, after the new file is in place, so it may reload the
    // table from disk. Failures are told by the return value alone.
    if (onLoadComplete) onLoadComplete(true);
    return true;
}

}  // namespace Drovik

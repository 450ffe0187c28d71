/*
 * Turns the text grid of a sheet into typed values for the table imports. Cell reads go through
 * `Text`, which answers an empty string outside the grid, so rows of uneven length need no bounds
 * checks by callers. `Integer`, `Number` and `GradeOf` build on it and throw with a message from
 * `Failure`, so an importer can wrap a whole pass in one catch. `BlockColumn`, `NamedColumns` and
 * `LevelRows` find where the data lies before the cells are read.
 */
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "core/NumberHelper.h"

namespace Drovik::SheetCells {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "A" for column 0, "Z" for 25, "AA" for 26.
std::string ColumnName(size_t column) {
    std::string name;
    // There is no zero digit in column letters, hence the minus one in each round: column 27 gives
    // n = 28, first 'B', then n = 1 and 'A', so "AB".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

}  // namespace

size_t BlockColumn(const SheetRows& rows, size_t markerRow, size_t column, std::string_view marker) {
    // The index is unsigned, so the test comes before the decrement: the loop visits `column` down
    // to 0 and stops without wrapping.
    for (size_t c = column + 1; c-- > 0;)
        if (Text(rows, markerRow, c) == marker) return c;
    return 2;
}

std::vector<size_t> NamedColumns(const SheetRows& rows, size_t namesRow) {
    std::vector<size_t> columns;
    const size_t width = namesRow < rows.size() ? rows[namesRow].size() : 0;
    for (size_t c = 2; c < width; ++c)
        if (!Text(rows, namesRow, c).empty()) columns.push_back(c);
    return columns;
}

std::vector<size_t> LevelRows(const SheetRows& rows, size_t firstRow, size_t levelColumn) {
    std::vector<size_t> levels;
    for (size_t r = firstRow; r < rows.size(); ++r)
        if (!Text(rows, r, levelColumn).empty()) levels.push_back(r);
    return levels;
}

void ReadLevel(const SheetRows& rows, size_t row, ItemUpgradeData& level) {
    level.level = Integer(rows, row, 1);
    // The level has no fallback, so an empty cell in B throws, while an empty cost reads 0.
    level.mergeCost = Integer(rows, row, 0, 0);
}

std::string Failure(size_t row, size_t column, const std::string& what) {
    return "cell " + ColumnName(column) + std::to_string(row + 1) + ": " + what;
}

std::string Text(const SheetRows& rows, size_t row, size_t column) {
    if (row >= rows.size() || column >= rows[row].size()) return "";
    const std::string& cell = rows[row][column];
    size_t from = 0;
    size_t to = cell.size();
    while (from < to && IsBlank(cell[from])) ++from;
    while (to > from && IsBlank(cell[to - 1])) --to;
    return cell.substr(from, to - from);
}

std::string WithoutPercent(const std::string& text) {
    size_t from = 0;
    size_t to = text.size();
    while (from < to && (IsBlank(text[from]) || text[from] == '%')) ++from;
    while (to > from && (IsBlank(text[to - 1]) || text[to - 1] == '%')) --to;
    return text.substr(from, to - from);
}

bool ParseInteger(std::string text, int32_t& value) {
    text = WithoutPercent(text);
    // `from_chars` accepts a minus sign but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "12.5" stops at the point and fails, though `value`
    // already holds 12. A number beyond 32 bits fails through `error`.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

int32_t Integer(const SheetRows& rows, size_t row, size_t column, std::optional<int32_t> whenEmpty) {
    const std::string text = Text(rows, row, column);
    // Emptiness is judged before "%" is dropped, so a cell with just "%" does not get `whenEmpty`
    // but throws.
    if (text.empty() && whenEmpty) return *whenEmpty;
    int32_t value = 0;
    if (!ParseInteger(text, value))
        throw std::invalid_argument(Failure(row, column, text.empty() ? "a whole number is needed" : "not a whole number"));
    return value;
}

float Number(const SheetRows& rows, size_t row, size_t column) {
    const std::string text = WithoutPercent(Text(rows, row, column));
    float value = 0;
    // Here "%" is dropped first, so a lone "%" reads 0 like an empty cell.
    if (!text.empty() && !NumberHelper::TryParseFloat(text, value))
        throw std::invalid_argument(Failure(row, column, "not a number"));
    return value;
}

Grade GradeOf(const SheetRows& rows, size_t row, size_t column) {
    const std::string text = Lower(Text(rows, row, column));
    for (size_t i = 0; i < GRADE_COUNT; ++i)
        if (Lower(GRADE_NAMES[i]) == text) return static_cast<Grade>(i);
    throw std::invalid_argument(Failure(row, column, "names no grade"));
}

}  // namespace Drovik::SheetCells
#endif

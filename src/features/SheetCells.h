#pragma once
#if defined(TIDEWAR_DEV_TOOLS)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/equipment/Grade.h"
#include "features/equipment/ItemUpgradeData.h"

namespace Drovik {

/// A downloaded sheet: rows of cell texts, header rows included.
using SheetRows = std::vector<std::vector<std::string>>;

/// Cell readers of the tables whose sheets are read by position (the developer import). Rows
/// and columns count from 0; a cell past its row's end is empty. A cell that does not read
/// throws std::invalid_argument naming it as the sheet shows it ("cell C5: not a number"),
/// never quoting it: the sheets are the studio's own.
namespace SheetCells {

/// The cell's text, blanks around it removed.
std::string Text(const SheetRows& rows, size_t row, size_t column);
/// The text without blanks or "%" at either end ("12%" reads 12).
std::string WithoutPercent(const std::string& text);
/// Reads `text` as a whole number, blanks, "%" and a leading "+" trimmed; false when it is none.
bool ParseInteger(std::string text, int32_t& value);
/// A whole number, "%" trimmed; `whenEmpty` for an empty cell, which is an error without it.
int32_t Integer(const SheetRows& rows, size_t row, size_t column, std::optional<int32_t> whenEmpty = std::nullopt);
/// A number with a point or a comma, "%" trimmed; an empty cell reads 0.
float Number(const SheetRows& rows, size_t row, size_t column);
/// A grade by its member name, in any case.
Grade GradeOf(const SheetRows& rows, size_t row, size_t column);
/// The column of the block that `column` lies in: the last at or left of it whose cell in
/// `markerRow` is `marker`; column C before the first.
size_t BlockColumn(const SheetRows& rows, size_t markerRow, size_t column, std::string_view marker);
/// The columns from C whose cell in `namesRow` is not empty: a catalogue's items.
std::vector<size_t> NamedColumns(const SheetRows& rows, size_t namesRow);
/// The rows from `firstRow` whose cell in `levelColumn` is not empty: the level rows, without
/// the rows of notes or nothing between and after them.
std::vector<size_t> LevelRows(const SheetRows& rows, size_t firstRow, size_t levelColumn);
/// A catalogue level row's own cells into `level`: column A the cost (empty: 0), B the level.
void ReadLevel(const SheetRows& rows, size_t row, ItemUpgradeData& level);
/// The message of a cell that does not read: "cell C5: " and `what`.
std::string Failure(size_t row, size_t column, const std::string& what);

}  // namespace SheetCells

}  // namespace Drovik
#endif

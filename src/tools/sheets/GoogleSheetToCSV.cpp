/*
 * Takes spreadsheet addresses apart, builds export addresses and turns exported comma-separated
 * text into rows. ParseCSV drives the reading: it masks commas and line feeds inside quotes,
 * splits into lines, splits those into cells and only then unmasks each cell. That order matters,
 * since unmasking earlier would let a cell's own commas and breaks split it.
 */
#include "tools/sheets/GoogleSheetToCSV.h"

#include <stdexcept>

namespace _DrovikModules {

namespace {

// Resumes after the inserted text, so a replacement is not scanned again. `from` must not be
// empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Pieces of `text` between any of `separators`, empty pieces dropped.
std::vector<std::string> SplitDropEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find_first_of(separators, from);
        if (to == std::string_view::npos) to = text.size();
        if (to > from) pieces.emplace_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

// LINE_SPLIT_RE's alternatives in their order: "\r\n", "\n\r", then a lone one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Two different break characters in a row count as one break, two equal ones as two:
        // "a\r\nb" gives two lines, "a\n\nb" three.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // Added even when empty, so the result has at least one line and a text ending in a break
    // yields a last empty one.
    lines.push_back(std::move(line));
    return lines;
}

// SPLIT_RE's split: at each comma with an even number of quotes after it on the line.
std::vector<std::string> SplitCells(const std::string& line) {
    size_t quotesAfter = 0;
    for (char c : line)
        if (c == '"') ++quotesAfter;
    // For `a,"b,c"` two quotes follow the first comma, which splits, and one follows the second,
    // which stays. ParseCSV passes lines whose quotes are already gone, so there every comma
    // splits.
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '"') --quotesAfter;
        if (c == ',' && quotesAfter % 2 == 0) cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

}  // namespace

std::string GoogleSheetToCSV::GetDocId(const std::string& url) {
    const size_t start = url.find(StartDocIdSearch);
    const size_t end = url.rfind(EndDocIdSearch);
    if (start == std::string::npos || end == std::string::npos) return "";
    const size_t from = start + StartDocIdSearch.size();
    // "spreadsheets/d/abc/edit" gives "abc". With no slash after the id, the last slash is the
    // marker's own, `end` falls before `from` and the result is empty.
    return end > from ? url.substr(from, end - from) : "";
}

std::optional<std::string> GoogleSheetToCSV::GetSheetId(const std::string& url) {
    std::string address = url;
    // The query decoder stops at "#", so a fragment is made to look like a query first:
    // "edit#gid=7" becomes "edit?gid=7" and yields "7".
    ReplaceAll(address, "#", "?");
    const size_t scheme = address.find("://");
    if (scheme == std::string::npos || scheme == 0) return std::nullopt;
    const auto query = DecodeQueryParameters(address);
    const auto it = query.find(std::string(SpreadSheetId));
    if (it == query.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> GoogleSheetToCSV::DecodeQueryParameters(const std::optional<std::string>& address) {
    if (!address) throw std::invalid_argument("uri");
    std::map<std::string, std::string> parameters;
    const size_t mark = address->find('?');
    if (mark == std::string::npos) return parameters;
    std::string_view query(*address);
    query.remove_prefix(mark);
    query = query.substr(0, query.find('#'));
    while (!query.empty() && query.front() == '?') query.remove_prefix(1);
    for (const std::string& piece : SplitDropEmpty(query, "&;")) {
        const std::vector<std::string> parts = SplitDropEmpty(piece, "=");
        if (parts.empty()) continue;
        std::string value;
        // Puts back the "=" signs inside a value: "a=b=c" stores "b=c" under "a". A key without a
        // value gets an empty one.
        for (size_t i = 1; i < parts.size(); ++i) value += (i > 1 ? "=" : "") + parts[i];
        auto [it, added] = parameters.try_emplace(parts.front(), value);
        if (!added) it->second += "," + value;
    }
    return parameters;
}

std::string GoogleSheetToCSV::ParseGoogleSheetUrl(const std::string& documentPrefix, const std::string& docId,
                                                  const std::optional<std::string>& sheetId) {
    std::string url = documentPrefix + docId + "/export?format=csv";
    // Without a sheet id the parameter is left out entirely.
    if (sheetId) url += "&gid=" + *sheetId;
    return url;
}

std::string GoogleSheetToCSV::CleanReturnInCsvTexts(std::string text) {
    // Done before the quotes are tracked, so an escaped quote survives: `"say ""hi"", ok"` ends as
    // `say 'hi'<c> ok`.
    ReplaceAll(text, "\"\"", "'");
    if (text.find('"') == std::string::npos) return text;
    std::string cleaned;
    cleaned.reserve(text.size());
    bool inQuotes = false;
    for (char c : text) {
        if (c == '"') inQuotes = !inQuotes;
        else if (inQuotes && c == '\n') cleaned += "<br>";
        else if (inQuotes && c == ',') cleaned += "<c>";
        else cleaned += c;
    }
    return cleaned;
}

std::string GoogleSheetToCSV::DecodeSpecialCharsFromCSV(std::string value) {
    const size_t first = value.find_first_not_of(TRIM_CHARS);
    // An empty cell, or one made of quotes alone, ends here.
    if (first == std::string::npos) return "";
    value = value.substr(first, value.find_last_not_of(TRIM_CHARS) - first + 1);
    std::erase(value, '\\');
    ReplaceAll(value, "<br>", "\n");
    ReplaceAll(value, "<c>", ",");
    return value;
}

GoogleSheetToCSV::Rows GoogleSheetToCSV::ParseCSV(std::string text, bool skipFirstLine) {
    // Spreadsheets exported by hand often start with one; it would stick to the first header.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(CleanReturnInCsvTexts(std::move(text)));
    // The first line sets the width even when it is skipped as a row. With three header cells, a
    // row of five is cut to three and a row of two stays at two.
    const size_t width = SplitCells(lines.front()).size();
    Rows rows;
    for (size_t l = skipFirstLine ? 1 : 0; l < lines.size(); ++l) {
        std::vector<std::string> cells = SplitCells(lines[l]);
        if (cells.size() > width) cells.resize(width);
        for (std::string& cell : cells) cell = DecodeSpecialCharsFromCSV(std::move(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace _DrovikModules

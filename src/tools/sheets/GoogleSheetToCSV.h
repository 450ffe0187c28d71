#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace _DrovikModules {

/// The spreadsheet download-and-parse component of the module kit. It sits beneath the module
/// root, which finds it there when the root is created; the imports themselves are the sheet
/// tool's (`GoogleSheetUtility`). The address helpers and the reader of exported
/// comma-separated text are static and built with the developer tools only.
class GoogleSheetToCSV : public engine::Component {
public:
    static constexpr std::string_view StartDocIdSearch = "spreadsheets/d/";
    static constexpr std::string_view EndDocIdSearch = "/";
    static constexpr std::string_view SpreadSheetId = "gid";
    /// A comma outside quotes: one followed by an even number of double quotes to the line's end.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr char TRIM_CHARS = '"';

    using Rows = std::vector<std::vector<std::string>>;

    /// The text between the first "spreadsheets/d/" and the last "/"; empty when the address
    /// holds no such pair.
    static std::string GetDocId(const std::string& url);
    /// The "gid" of the address's query or fragment; nullopt without one, or when the text is
    /// not an absolute address.
    static std::optional<std::string> GetSheetId(const std::string& url);
    /// The query of `address` by key, the values of a repeated key joined with ",". Throws
    /// std::invalid_argument naming "uri" for a missing address.
    static std::map<std::string, std::string> DecodeQueryParameters(const std::optional<std::string>& address);
    /// The export address of the document (and sheet) under the sheet service's `documentPrefix`.
    static std::string ParseGoogleSheetUrl(const std::string& documentPrefix, const std::string& docId,
                                           const std::optional<std::string>& sheetId = std::nullopt);

    /// Rows of cells of exported comma-separated text, as many cells a row as the header has at
    /// most; a byte-order mark at the start is skipped.
    static Rows ParseCSV(std::string text, bool skipFirstLine);
    /// A doubled quote becomes an apostrophe; inside quotes a line feed becomes "<br>" and a comma
    /// "<c>", and the quotes are dropped.
    static std::string CleanReturnInCsvTexts(std::string text);
    /// Quotes trimmed from both ends, backslashes removed, "<br>" and "<c>" turned back.
    static std::string DecodeSpecialCharsFromCSV(std::string value);
};

}  // namespace _DrovikModules

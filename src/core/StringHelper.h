#pragma once
#include <cstdint>
#include <string>

namespace Drovik {

/// Cached number texts and cutting text between markers. Searches are by exact characters.
class StringHelper {
public:
    /// The decimal text of `number`, made once per number and kept for the whole run: every
    /// call for the same number returns the same string object.
    static const std::string& GetNumber(int32_t number);
    /// Removes the first `start`, what follows it up to the next `end`, and that `end`. The
    /// text comes back unchanged when `start` is absent, no `end` follows, or nothing lies
    /// between them.
    static std::string RemoveBetweenString(const std::string& text, const std::string& start, const std::string& end);
    /// "Damage (x2)" -> "Damage ".
    static std::string RemoveBetweenParenthesis(const std::string& text);
    /// The text between the first `start` and the next `end` (an empty `end`: the end of the
    /// text); with `includeStartEndString` the markers are kept. Empty when either is missing.
    static std::string GetBetweenString(const std::string& text, const std::string& start, const std::string& end,
                                        bool includeStartEndString = false);
};

}  // namespace Drovik

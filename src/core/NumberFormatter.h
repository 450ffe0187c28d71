#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonTextModule.h"
#include "core/TimeSpan.h"

namespace Drovik {

/// Display texts: compact numbers with letter suffixes, money and price texts, time texts.
/// Its letters are not the big-number codec's (here "B" is 10^9): these texts are only shown,
/// never read back. Every text is written the same on every machine (no locale is consulted).
class NumberFormatter {
public:
    /// Units of a time display; a smaller value is a larger unit.
    enum class TimeSuffix : int32_t { d = 0, h = 1, m = 2, s = 3 };

    static constexpr int32_t _maxNumber = 82;
    static constexpr const char* ALPHABET_STR = "abcdefghijklmnopqrstuvwxyz";
    /// Element k stands for 10^(3(k + 1)): K, M, B, T, then aa ... az, ba ... bz, ca ... cz.
    static const std::array<std::string, _maxNumber>& Suffixes();
    /// Element k is 10^(3k + 12): the powers of the money suffixes aa, bb, ... zz.
    static const std::vector<double>& ListBigNumber();
    /// When set, `MinifyFormat` writes scientific notation. Nothing in the game sets it.
    static inline bool DebugNumberFormat = false;

    /// `value` to `digits` significant digits, halves to even (12,345 -> 12,300 with 3 digits);
    /// values of 0 or below come back unchanged. `digits` is held to 0 ... 15.
    static double Round(double value, int32_t digits);
    static int64_t SecondsToMinutes(int64_t seconds) { return seconds / 60; }
    static int64_t SecondsToHours(int64_t seconds) { return seconds / 3600; }
    /// The single-precision value price - 0.01 ("4.99" for 5).
    static std::string FormatPriceText(int32_t price);

    /// Compact text of the value rounded to 3 significant digits: 1234567 -> "1.23M".
    static std::string MinifyFormat(double value);
    static std::string MinifyFormat(float value) { return MinifyFormat(static_cast<double>(value)); }
    template <std::integral T>
    static std::string MinifyFormat(T value) {
        return MinifyFormat(static_cast<double>(value));
    }
    /// Compact text without the rounding step: the largest suffix the value reaches, with at
    /// most two decimals; below 1,000 (and negative) the plain text.
    static std::string Minify(double value);
    /// Scientific notation with one decimal ("1.2E+004").
    static std::string DebugNumberFormation(double value);

    /// Money text without decimals: plain below 100,000, then K, M, B (64-bit form only) and
    /// the doubled letters aa (10^12), bb (10^15) ...; all divisions truncate. `full`: plain.
    static std::string FormatMoney(int64_t value, bool full);
    static std::string FormatMoney(int32_t value, bool full);

    /// The shortest text that reads back as the same number (".NET invariant" layout:
    /// scientific from 10^15 for doubles, 10^7 for floats, and below 10^-5).
    static std::string ToInvariantCultureString(double value);
    static std::string ToInvariantCultureString(float value);
    /// Floored; above 1,000,000 as `Minify`, else with a blank between thousands ("12 345").
    static std::string MinifySuperCashValue(double value);
    /// At most one decimal ("1.5", "2").
    static std::string MinifyIncomeFactor(double value);

    /// Two units: "2d 5h" with days, else "4m 7s" without hours, else "3h 0m".
    static std::string ConvertTimeToDayHoursMinuteSeconds(TimeSpan span);
    /// Whole total hours (not limited to 24), minutes, seconds: "27:05:09".
    static std::string ConvertTimeToHoursMinuteSeconds(TimeSpan span);
    /// The units, largest first, that a display of the span needs: at most `MaxSuffixCount`,
    /// none larger than `MaxSuffix` (which is kept whenever the span reaches one of it); [s]
    /// when nothing else applies.
    static std::vector<TimeSuffix> GetNeededSuffixesOrdered(TimeSpan span, int32_t MaxSuffixCount,
                                                            TimeSuffix MaxSuffix);
    /// "1d 1h ", "1h 2m " (two parts; `full`: up to all four), "0s"; each part keeps its blank.
    static std::string FormatTimeString(int64_t seconds, bool full);
    /// Truncated toward zero first.
    static std::string FormatTimeString(double seconds, bool full);
    template <std::integral T>
    static std::string FormatTimeString(T seconds, bool full) {
        return FormatTimeString(static_cast<int64_t>(seconds), full);
    }

    static bool InRange(int32_t value, int32_t min, int32_t max) { return min <= value && value <= max; }

    /// JSON text of a record (members declared with DROVIK_JSON_FIELDS), as the game's JSON
    /// service writes it.
    template <class T>
    static std::string JsonSerialize(const T& obj) {
        return _DrovikModules::JsonTextModule().ToJson(obj);
    }
};

}  // namespace Drovik

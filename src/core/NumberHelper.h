#pragma once
#include <string>
#include <string_view>

#include "core/BigInteger.h"

namespace Drovik {

/// Big numbers as the screens and the configuration tables write them: a mantissa and a letter
/// suffix for a power of 1000 (1.5A is 1,500; A = 10^3 ... Z = 10^78, AA = 10^81 ... ZZ = 10^2106),
/// plus the plain number parsers of the tables.
///
/// The parsers never use the device's separators: a text holding a comma takes the comma as its
/// decimal separator, any other text the point. A comma is never a thousands separator.
class NumberHelper {
public:
    /// Suffix text: the mantissa cut (not rounded) to two decimals with trailing zeros dropped,
    /// written with the current decimal separator. Values between -999 and 999 are written plainly;
    /// so are values past ZZ (more than 2,109 digits), which `ToBigInt` then reads back exactly.
    static std::string ToStringValue(const BigInteger& number);

    /// Reads, first match: a float number (truncated toward zero, so 24 bits of precision),
    /// a plain decimal integer (exact), or a suffix text (mantissa through a 32-bit float).
    /// Any other text answers 0 and logs a warning.
    static BigInteger ToBigInt(std::string_view text);

    /// The text as a 32-bit float; 0 (and a warning) when it is not a number.
    static float ToFloat(std::string_view s);
    /// Leading and trailing white space, a leading sign, a decimal separator and an exponent
    /// are accepted. False for anything else, and for a value beyond float's range.
    static bool TryParseFloat(std::string_view s, float& res);
    /// White space around, an optional sign and digits, within int32; 0 otherwise.
    static int ToInt(std::string_view s);

    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    static bool IsCharacter(char c) { return c >= 'A' && c <= 'Z'; }

    /// The separator `ToStringValue` writes: '.' (the default) or ','. Kept per running world, so
    /// every world starts with '.'. Any other character, or a call without a running world, is
    /// refused with a warning and the setting stays.
    static void SetDecimalSeparator(char separator);
    static char DecimalSeparator();

    /// The largest power of 1000 that has suffix letters (ZZ).
    static constexpr int MAX_SUFFIX_POWER = 702;
};

}  // namespace Drovik

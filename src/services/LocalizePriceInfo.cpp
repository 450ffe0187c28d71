/*
 * Turns a price into display text in one of two ways, chosen once in the constructor: the trimmed
 * decimal, or the grouped form that shows cents only when they are large enough. The currency code
 * and the store's own text are stored as given.
 */
#include "services/LocalizePriceInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Drovik {
namespace {

// Digits in groups of three, "1,234".
std::string Grouped(int64_t whole) {
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string grouped = whole < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234 that is at i = 1.
        // The test for i > 0 keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// 4.50 gives "4.5" and 100 gives "100": the point that "%.2f" writes stops the trimming before it
// reaches the whole part's zeros.
std::string PlainDecimal(double price) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", price);
    std::string s = text;
    // The decimal's own text: no trailing zeros, no bare point.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

LocalizePriceInfo::LocalizePriceInfo(double price, std::string isoCode, std::string localized, bool isNewFormat)
    : LocalPrice(isNewFormat ? GetStringFormat(static_cast<float>(price)) : PlainDecimal(price)),
      IsoCode(std::move(isoCode)),
      LocalPriceWithSymbol(std::move(localized)) {}

std::string LocalizePriceInfo::GetStringFormat(float number) {
    const float whole = std::trunc(number);
    const float cents = std::trunc((number - whole) * 100.0f);
    if (cents >= 10.0f) {
        const double rounded = std::round(static_cast<double>(number) * 100.0) / 100.0;
        const auto wholePart = static_cast<int64_t>(std::trunc(rounded));
        // Rounding comes before the split so that a carry reaches the whole part: 1.999 becomes
        // 2.00, then 2 and 0, and prints as "2.00".
        const auto hundredths = static_cast<int64_t>(std::llround((rounded - static_cast<double>(wholePart)) * 100.0));
        char fraction[24];
        std::snprintf(fraction, sizeof fraction, ".%02lld", static_cast<long long>(hundredths < 0 ? -hundredths : hundredths));
        return Grouped(wholePart) + fraction;
    }
    return Grouped(static_cast<int64_t>(std::llround(number)));
}

}  // namespace Drovik

/*
 * Strips the ends of a percent text and parses what remains.
 */
#include "features/equipment/ItemUpgradeData.h"

#include "core/NumberHelper.h"

namespace Drovik {

BigInteger ItemUpgradeData::ReadPercent(std::string_view text) {
    auto trimmed = [](char c) { return c == '%' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    // A text of only blanks and signs, such as " % ", also ends here, before the parser.
    if (text.empty()) return 0;
    return NumberHelper::ToBigInt(text);
}

}  // namespace Drovik

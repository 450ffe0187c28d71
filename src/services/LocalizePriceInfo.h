#pragma once
#include <string>

namespace Drovik {

/// A product's price for display.
struct LocalizePriceInfo {
    std::string LocalPrice;
    /// ISO 4217.
    std::string IsoCode;
    /// The store's localized price text.
    std::string LocalPriceWithSymbol;

    /// `LocalPrice` is the decimal's plain text, or with `isNewFormat` `GetStringFormat` of it.
    LocalizePriceInfo(double price, std::string isoCode, std::string localized, bool isNewFormat);
    /// Two decimals with group separators when the cents (in single precision) are at least
    /// ten, else the whole part alone: 4.99 gives "4.99", 4.10 gives "4".
    static std::string GetStringFormat(float number);
};

}  // namespace Drovik

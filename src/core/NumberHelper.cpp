#include "core/NumberHelper.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace Drovik {

namespace {

constexpr int LETTERS = 26;

// The world's writing settings: a player's choice must not outlive the world that made it.
struct NumberFormat {
    char decimalSeparator = '.';
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// A bad text can be a whole 2,000-digit cell; keep the log line readable.
std::string Quote(std::string_view text) {
    constexpr size_t MAX_SHOWN = 64;
    std::string out(1, '"');
    out.append(text.substr(0, MAX_SHOWN));
    if (text.size() > MAX_SHOWN) out += "...";
    out += '"';
    return out;
}

void WarnNotANumber(const char* operation, std::string_view text) {
    engine::Log::Warning(std::string("NumberHelper.") + operation + ": " + Quote(text) + " is not a number; using 0");
}

// 1000^power for the suffix powers, computed once each (at most a few hundred KB in all).
const BigInteger& PowerOfThousand(int power) {
    static std::vector<BigInteger> cache(NumberHelper::MAX_SUFFIX_POWER + 2);
    static std::vector<bool> ready(cache.size(), false);
    const auto index = static_cast<size_t>(power);
    if (!ready[index]) {
        cache[index] = BigInteger::Pow(1000, power);
        ready[index] = true;
    }
    return cache[index];
}

void AppendSuffix(std::string& out, int power) {
    if (power <= LETTERS) {
        out += static_cast<char>('A' + power - 1);
        return;
    }
    out += static_cast<char>('A' + (power - 1) / LETTERS - 1);
    out += static_cast<char>('A' + (power - 1) % LETTERS);
}

// The float's range ends near 3.4e38; past it the text is not a float (a long integer is then
// read exactly by the integer rule). Past its small end the value is simply 0 or subnormal.
bool ParseUnsignedFloat(const char* first, const char* last, float& value) {
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last) return false;
    if (ec == std::errc()) return true;
    if (ec != std::errc::result_out_of_range) return false;
    double wide = 0.0;
    auto [wideEnd, wideEc] = std::from_chars(first, last, wide, std::chars_format::general);
    if (wideEc == std::errc()) {
        if (std::fabs(wide) >= 1.0) return false;
        value = static_cast<float>(wide);
        return true;
    }
    long double widest = 0.0L;
    auto [widestEnd, widestEc] = std::from_chars(first, last, widest, std::chars_format::general);
    if (widestEc != std::errc() || std::fabs(widest) >= 1.0L) return false;
    value = 0.0f;
    return true;
}

// A decimal integer as the integer rule of ToBigInt takes it: leading white space, a sign, digits.
bool TryParsePlainInteger(std::string_view text, BigInteger& result) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    return BigInteger::TryParse(text, result);
}

}  // namespace

std::string NumberHelper::ToStringValue(const BigInteger& number) {
    mpz_srcptr z = number.Mpz();
    if (mpz_cmpabs_ui(z, 1000) < 0) return number.ToString();

    // Digit count L: sizeinbase is L or L + 1. With n = (L - 1) / 3 the quotient by 1000^(n-1)
    // holds the leading group and three more digits, so at least 1,000; a smaller one means
    // the estimate moved n up by one.
    const size_t estimate = mpz_sizeinbase(z, 10);
    int power = static_cast<int>((estimate - 1) / 3);
    if (power > MAX_SUFFIX_POWER + 1) return number.ToString();
    BigInteger quotient;
    mpz_tdiv_q(quotient.Mpz(), z, PowerOfThousand(power - 1).Mpz());
    if (mpz_cmpabs_ui(quotient.Mpz(), 1000) < 0) {
        --power;
        mpz_tdiv_q(quotient.Mpz(), z, PowerOfThousand(power - 1).Mpz());
    }
    // No letters past ZZ: the plain digits, which read back exactly.
    if (power > MAX_SUFFIX_POWER) return number.ToString();

    // The leading group and two decimals; the digits after them are cut, not rounded.
    const unsigned long mantissa = mpz_get_ui(quotient.Mpz()) / 10;
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), mantissa);
    (void)ec;
    const std::string_view all(digits, static_cast<size_t>(end - digits));
    const std::string_view whole = all.substr(0, all.size() - 2);
    std::string_view decimals = all.substr(all.size() - 2);
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);

    std::string out;
    out.reserve(12);
    if (number.Sign() < 0) out += '-';
    out += whole;
    if (!decimals.empty()) {
        out += DecimalSeparator();
        out += decimals;
    }
    AppendSuffix(out, power);
    return out;
}

BigInteger NumberHelper::ToBigInt(std::string_view text) {
    float plain = 0.0f;
    if (TryParseFloat(text, plain)) return BigInteger(plain);

    if (!text.empty() && IsNumber(text.back())) {
        BigInteger exact;
        if (TryParsePlainInteger(text, exact)) return exact;
        WarnNotANumber("ToBigInt", text);
        return BigInteger();
    }

    if (text.empty() || !IsCharacter(text.back())) {
        WarnNotANumber("ToBigInt", text);
        return BigInteger();
    }
    const int last = text.back() - 'A' + 1;
    int power = last;
    std::string_view mantissaText = text.substr(0, text.size() - 1);
    if (!mantissaText.empty() && IsCharacter(mantissaText.back())) {
        power = LETTERS * (mantissaText.back() - 'A' + 1) + last;
        mantissaText.remove_suffix(1);
    }
    float mantissa = 0.0f;
    if (!TryParseFloat(mantissaText, mantissa)) {
        WarnNotANumber("ToBigInt", text);
        return BigInteger();
    }
    // Single precision on purpose: tables and saved costs were written against this result
    // (8.03A reads as 8,029).
    const float scaled = mantissa * 1000.0f;
    if (!std::isfinite(scaled)) {
        WarnNotANumber("ToBigInt", text);
        return BigInteger();
    }
    BigInteger result(scaled);
    if (power > 1) {
        BigInteger value;
        mpz_mul(value.Mpz(), result.Mpz(), PowerOfThousand(power - 1).Mpz());
        return value;
    }
    return result;
}

float NumberHelper::ToFloat(std::string_view s) {
    float value = 0.0f;
    if (TryParseFloat(s, value)) return value;
    WarnNotANumber("ToFloat", s);
    return 0.0f;
}

bool NumberHelper::TryParseFloat(std::string_view s, float& res) {
    std::string_view t = Trim(s);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a number starts with a digit or the separator.
    if (t.empty() || !(IsNumber(t.front()) || t.front() == '.' || t.front() == ',')) return false;

    const bool comma = s.find(',') != std::string_view::npos;
    char local[64];
    std::string heap;
    char* buffer = local;
    if (t.size() > sizeof(local)) {
        heap.resize(t.size());
        buffer = heap.data();
    }
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (comma) {
            if (c == '.') return false;  // the comma is this text's separator
            if (c == ',') c = '.';
        }
        buffer[i] = c;
    }
    float value = 0.0f;
    if (!ParseUnsignedFloat(buffer, buffer + t.size(), value)) return false;
    res = negative ? -value : value;
    return true;
}

int NumberHelper::ToInt(std::string_view s) {
    std::string_view t = Trim(s);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || !IsNumber(t.front())) return 0;
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec != std::errc() || end != t.data() + t.size()) return 0;
    if (negative) return magnitude <= uint64_t{INT32_MAX} + 1 ? static_cast<int>(-static_cast<int64_t>(magnitude)) : 0;
    return magnitude <= uint64_t{INT32_MAX} ? static_cast<int>(magnitude) : 0;
}

char NumberHelper::DecimalSeparator() {
    engine::World* world = engine::World::Current();
    return world ? world->Local<NumberFormat>().decimalSeparator : '.';
}

void NumberHelper::SetDecimalSeparator(char separator) {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Warning("NumberHelper: no running world to keep the decimal separator in; keeping '.'");
        return;
    }
    char& kept = world->Local<NumberFormat>().decimalSeparator;
    if (separator != '.' && separator != ',') {
        engine::Log::Warning(std::string("NumberHelper: decimal separator must be '.' or ','; keeping '") + kept +
                             "'");
        return;
    }
    kept = separator;
}

}  // namespace Drovik

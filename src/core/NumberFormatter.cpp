/*
 * Turns numbers, money amounts and durations into display text. Decompose splits a floating-point
 * value into decimal digits and a power of ten, and ShortestText, FormatFixed and
 * DebugNumberFormation lay those digits out by hand. MinifyFormat rounds with Round before Minify
 * picks a suffix, while FormatMoney cuts whole numbers off without rounding. The tables of powers
 * and suffixes are function-local statics, filled on first use and constant afterwards.
 */
#include "core/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/Log.h"

namespace Drovik {
namespace {

// Powers of ten as the nearest doubles (parsed, so no error builds up in products).
constexpr int POW10_MIN = -307;
constexpr int POW10_MAX = 308;

// The table is filled on the first call and indexed from POW10_MIN, so exponent 3 sits at 310.
double Pow10(int exponent) {
    static const std::array<double, POW10_MAX - POW10_MIN + 1> table = [] {
        std::array<double, POW10_MAX - POW10_MIN + 1> t{};
        for (int e = POW10_MIN; e <= POW10_MAX; ++e) {
            const std::string text = "1e" + std::to_string(e);
            std::from_chars(text.data(), text.data() + text.size(), t[static_cast<size_t>(e - POW10_MIN)]);
        }
        return t;
    }();
    // Round can ask for 10^309 when its value is near the top of the double range; std::pow then
    // gives infinity, which the comparison there handles correctly.
    if (exponent < POW10_MIN || exponent > POW10_MAX) return std::pow(10.0, exponent);
    return table[static_cast<size_t>(exponent - POW10_MIN)];
}

// A finite non-negative number as its significant digits and the power of ten of the first.
struct DecimalDigits {
    // 1234.5 is held as digits "12345" with exponent 3, and 0.0025 as "25" with exponent -3.
    std::string digits;
    int exponent = 0;
};

// `precision` < 0: the shortest digits that read back as the same value.
template <class F>
DecimalDigits Decompose(F magnitude, int precision) {
    char buf[64];
    // std::to_chars ignores the locale, so the separator is a '.' everywhere, which the loop below
    // relies on when it drops it.
    const auto result = precision < 0
        ? std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof(buf), magnitude, std::chars_format::scientific, precision);
    const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
    const size_t e = text.find('e');
    DecimalDigits out;
    for (char c : text.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    const std::string_view exp = text.substr(e + 1);
    const bool negativeExp = exp.front() == '-';
    // std::from_chars does not accept a leading '+', so the sign character is skipped here and
    // applied afterwards.
    std::from_chars(exp.data() + 1, exp.data() + exp.size(), out.exponent);
    if (negativeExp) out.exponent = -out.exponent;
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// minDigits is a minimum, not a width limit: with 2, exponent 5 gives "+05" and -123 gives "-123".
std::string ExponentText(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return (exponent < 0 ? "-" : "+") + digits;
}

// Shortest round-trip text: fixed between 10^-5 and 10^scientificFrom, scientific outside.
template <class F>
std::string ShortestText(F value, int scientificFrom) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero compares equal to zero as well, so it is written without a sign.
    if (value == 0) return "0";
    const DecimalDigits d = Decompose(std::fabs(value), -1);
    std::string out = value < 0 ? "-" : "";
    // With the float limit of 7, 1234567 has exponent 6 and stays fixed, while 10000000 has
    // exponent 7 and becomes "1E+07". At the lower end 0.00001 has exponent -5 and is still fixed.
    if (d.exponent < -5 || d.exponent >= scientificFrom) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + "E" + ExponentText(d.exponent, 2);
    }
    // For 0.0025 the exponent -3 puts two zeros between the point and "25".
    if (d.exponent < 0) return out + "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    const size_t whole = static_cast<size_t>(d.exponent) + 1;
    // Shortest digits carry no trailing zeros, so 1200 arrives as "12" and is filled up to its
    // four whole places.
    if (d.digits.size() <= whole) return out + d.digits + std::string(whole - d.digits.size(), '0');
    return out + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

// Custom patterns "0.#", "0.##", "##0" and "# ##0": the value taken to 15 significant digits,
// then rounded half away from zero to `maxDecimals`, trailing zeros of the fraction dropped.
std::string FormatFixed(double value, int maxDecimals, bool blankGroups) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::string whole = "0";
    std::string fraction;
    if (value != 0) {
        // Precision 14 means one digit plus 14 decimals. Going through 15 digits first hides
        // binary error: the double 1.005 lies slightly below its written value, yet reads
        // 1.00500000000000 here and becomes "1.01" with two decimals.
        DecimalDigits d = Decompose(std::fabs(value), 14);
        // Position in d.digits of the first digit dropped.
        const int cut = d.exponent + 1 + maxDecimals;
        // A negative cut means the first digit lies at least one place beyond the one that decides
        // the rounding, so the value rounds to zero: 0.0004 with two decimals gives -1.
        if (cut < 0) {
            d.digits.clear();
        } else if (cut < static_cast<int>(d.digits.size())) {
            const bool up = d.digits[static_cast<size_t>(cut)] >= '5';
            d.digits.resize(static_cast<size_t>(cut));
            if (up) {
                int i = cut - 1;
                // Carries through trailing nines. For 9.996 with two decimals, "999" turns into
                // "000", the loop runs off the front, a '1' is inserted and the exponent rises to
                // 1, which gives "10". When cut is 0 there are no kept digits, and the same branch
                // turns 0.006 into 0.01.
                for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
                if (i >= 0) {
                    ++d.digits[static_cast<size_t>(i)];
                } else {
                    d.digits.insert(d.digits.begin(), '1');
                    ++d.exponent;
                }
            }
        }
        // Lay the digits out around the decimal point.
        const int wholeCount = d.exponent + 1;
        std::string all = d.digits;
        // Restores the zeros between the point and the first digit, so that the fraction starts at
        // the tenths.
        if (wholeCount <= 0) all.insert(0, static_cast<size_t>(-wholeCount), '0');
        const int wholeLen = wholeCount > 0 ? wholeCount : 0;
        // Numbers longer than the 15 digits kept are filled with zeros up to the units place.
        if (static_cast<int>(all.size()) < wholeLen) all.append(static_cast<size_t>(wholeLen) - all.size(), '0');
        whole = all.substr(0, static_cast<size_t>(wholeLen));
        fraction = all.substr(static_cast<size_t>(wholeLen));
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (whole.empty()) whole = "0";
        const size_t firstNonZero = whole.find_first_not_of('0');
        whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    }
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234
    // 567", then "1 234 567".
    if (blankGroups)
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), 1, ' ');
    // A value that rounds to zero is written without a sign.
    const bool zero = whole == "0" && fraction.empty();
    return (value < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Pads to two digits but does not shorten: 7 gives "07", -7 gives "-07" and 123 stays "123".
std::string TwoDigits(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return (value < 0 ? "-" : "") + digits;
}

// Casting a double outside the 64-bit range, or NaN, is undefined behaviour, so those cases are
// answered before the cast. The lower test is strict because -2^63 itself fits.
int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    if (value >= LIMIT) return std::numeric_limits<int64_t>::max();
    if (value < -LIMIT) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// Sends halves to the even neighbour: 122.5 gives 122 and 123.5 gives 124.
double RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double rest = x - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

// Index k stands for 10^(3(k+1)): K is 10^3, M 10^6, B 10^9 and T 10^12, followed by the
// two-letter suffixes. Minify computes its power from the same index, so the order here must not
// change. _maxNumber must leave room for 4 entries plus three times the length of ALPHABET_STR.
const std::array<std::string, NumberFormatter::_maxNumber>& NumberFormatter::Suffixes() {
    static const std::array<std::string, _maxNumber> _suffixes = [] {
        std::array<std::string, _maxNumber> s;
        size_t k = 0;
        for (char plain : std::string_view("KMBT")) s[k++] = std::string(1, plain);
        for (char prefix : std::string_view("abc"))
            for (char letter : std::string_view(ALPHABET_STR)) s[k++] = std::string{prefix, letter};
        return s;
    }();
    return _suffixes;
}

// Holds 10^12 up to 10^87 in steps of a thousand; FormatMoney uses the same index to choose the
// letter it doubles.
const std::vector<double>& NumberFormatter::ListBigNumber() {
    static const std::vector<double> m_ListBigNumber = [] {
        std::vector<double> l;
        for (int k = 0; k < 26; ++k) l.push_back(Pow10(3 * k + 12));
        return l;
    }();
    return m_ListBigNumber;
}

// Rounds to significant digits, not decimals; zero, negative and non-finite values come back
// unchanged. For 1235 and 3 digits, n is 3 and scale 1, so 123.5 rounds to 124 and "124e1" reads
// back as 1240. 1245 also gives 1240, since 124.5 goes to the even 124.
double NumberFormatter::Round(double value, int32_t digits) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    if (digits < 0 || digits > 15) {
        engine::Log::Warning("NumberFormatter.Round: digits " + std::to_string(digits) + " held to 0..15");
        digits = digits < 0 ? 0 : 15;
    }
    // n: the power of ten of the first significant digit, checked against the table since
    // log10 may land just beside an exact power.
    int n = static_cast<int>(std::floor(std::log10(value)));
    if (value >= Pow10(n + 1)) ++n;
    if (value < Pow10(n)) --n;
    // One division keeps exact halves exact (1235 -> 123.5), so halves go to even.
    const int scale = n + 1 - digits;
    const double scaled = scale >= 0 ? value / Pow10(scale) : value * Pow10(-scale);
    if (!std::isfinite(scaled)) return value;  // beyond the table at the subnormal end
    const double rounded = RoundHalfEven(scaled);
    // The result is the double nearest to rounded x 10^scale, read from its decimal text.
    const std::string text = std::to_string(static_cast<int64_t>(rounded)) + "e" + std::to_string(scale);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

// Subtracts a hundredth from the whole price, so 5 gives "4.99".
std::string NumberFormatter::FormatPriceText(int32_t price) {
    return ToInvariantCultureString(static_cast<float>(price) - 0.01f);
}

std::string NumberFormatter::MinifyFormat(double value) {
    // Rounding has to come before the suffix is chosen: 999999 becomes 1000000 and shows as "1M",
    // where Minify alone would give "1000K".
    const double rounded = Round(value, 3);
    if (DebugNumberFormat) return DebugNumberFormation(rounded);
    return Minify(rounded);
}

// Tries the largest power first, so the first match is the right suffix: 1234500 is divided by
// 10^6 and shows as "1.23M". Values below 1000, negative ones included, match no power and are
// written without a suffix.
std::string NumberFormatter::Minify(double value) {
    const auto& suffixes = Suffixes();
    for (int k = _maxNumber - 1; k >= 0; --k) {
        const double power = Pow10(3 * (k + 1));
        if (value >= power) return FormatFixed(value / power, 2, false) + suffixes[static_cast<size_t>(k)];
    }
    return ToInvariantCultureString(value);
}

// Writes a two-digit mantissa and an exponent of at least three digits, so 1240 gives "1.2E+003".
// Precision 1 makes Decompose return two digits even for zero, which the indexing below depends
// on.
std::string NumberFormatter::DebugNumberFormation(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const DecimalDigits d = Decompose(std::fabs(value), 1);
    const int exponent = value == 0 ? 0 : d.exponent;
    std::string text = std::signbit(value) && value != 0 ? "-" : "";
    text += d.digits[0];
    text += '.';
    text += d.digits[1];
    return text + "E" + ExponentText(exponent, 3);
}

// Divisions cut the remainder off: 99,999 is written in full, 100,000 gives "100K", 9,999,999
// gives "9999K" and 10,000,000 gives "10M". Negative amounts fall below every threshold and are
// written in full.
std::string NumberFormatter::FormatMoney(int64_t value, bool full) {
    if (full) return std::to_string(value);
    const auto& powers = ListBigNumber();
    // A 64-bit amount stays below 10^19, so only the first three powers (10^12, 10^15 and 10^18)
    // can match.
    for (int k = 25; k >= 0; --k) {
        const double power = powers[static_cast<size_t>(k)];
        if (static_cast<double>(value) >= power)
            return std::to_string(static_cast<int64_t>(static_cast<double>(value) / power)) +
                   std::string(2, ALPHABET_STR[k]);
    }
    // Compared in single precision: from 9,999,999,489 up a value rounds to 10^10.
    if (static_cast<float>(value) >= 1e10f) return std::to_string(value / 1'000'000'000) + "B";
    if (value < 100'000) return std::to_string(value);
    if (value < 10'000'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value / 1'000'000) + "M";
}

std::string NumberFormatter::FormatMoney(int32_t value, bool full) {
    if (full) return std::to_string(value);
    // A 32-bit value is below the smallest doubled-letter power (10^12), and has no "B" step.
    if (value < 100'000) return std::to_string(value);
    // The thresholds match those of the 64-bit overload, but millions run to the end of the range:
    // 2,147,483,647 gives "2147M".
    if (value < 10'000'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value / 1'000'000) + "M";
}

// The second argument is the power of ten at which scientific notation starts: 10^15 for a double
// and 10^7 for a float.
std::string NumberFormatter::ToInvariantCultureString(double value) { return ShortestText(value, 15); }
std::string NumberFormatter::ToInvariantCultureString(float value) { return ShortestText(value, 7); }

// Drops the fraction first, so 999.9 shows as "999". Exactly 1,000,000 is still written out as "1
// 000 000"; only larger amounts get a suffix, such as "2.5M" for 2,500,000.
std::string NumberFormatter::MinifySuperCashValue(double value) {
    const double floored = std::floor(value);
    if (floored > 1'000'000) return Minify(floored);
    return FormatFixed(floored, 0, !(floored < 1'000));
}

// Keeps at most one decimal, with halves away from zero: 1.25 gives "1.3" and 2.0 gives "2".
std::string NumberFormatter::MinifyIncomeFactor(double value) { return FormatFixed(value, 1, false); }

// Shows two neighbouring units and drops the smaller ones, even when the second is zero: 90
// minutes give "1h 30m" and five minutes give "5m 0s".
std::string NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(TimeSpan span) {
    if (span.Days() > 0) return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "h";
    if (span.Hours() <= 0) return std::to_string(span.Minutes()) + "m " + std::to_string(span.Seconds()) + "s";
    return std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(TimeSpan span) {
    // Uses the total hours so that days are not lost: one day and two hours start with "26".
    const auto hours = TruncateToInt64(std::floor(span.TotalHours()));
    return TwoDigits(hours) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

// Lists the units worth showing, largest first. For 1 day, 0 hours and 5 minutes with MaxSuffix h
// and a count of 2, d is not allowed, h counts through its total of 24, and m follows, which gives
// h and m.
std::vector<NumberFormatter::TimeSuffix> NumberFormatter::GetNeededSuffixesOrdered(TimeSpan span,
                                                                                  int32_t MaxSuffixCount,
                                                                                  TimeSuffix MaxSuffix) {
    struct Unit {
        TimeSuffix suffix;
        int32_t component;
        double total;
    };
    const Unit units[] = {
        {TimeSuffix::d, span.Days(), span.TotalDays()},
        {TimeSuffix::h, span.Hours(), span.TotalHours()},
        {TimeSuffix::m, span.Minutes(), span.TotalMinutes()},
        {TimeSuffix::s, span.Seconds(), span.TotalSeconds()},
    };
    std::vector<TimeSuffix> list;
    for (const Unit& u : units) {
        // The largest allowed unit counts by its total: larger units were cut, not zero.
        const bool needed = u.component > 0 || (u.suffix == MaxSuffix && u.total >= 1);
        // Compares the enumerators as numbers, so TimeSuffix must keep its values rising from d to
        // s.
        const bool allowed = static_cast<int32_t>(u.suffix) >= static_cast<int32_t>(MaxSuffix);
        if (needed && allowed && static_cast<int32_t>(list.size()) < MaxSuffixCount) list.push_back(u.suffix);
    }
    // Gives a zero span one unit to show, so it does not end up with an empty list.
    if (span.Seconds() == 0 && list.empty()) list.push_back(TimeSuffix::s);
    return list;
}

// Units that are zero are left out, and each one written keeps its trailing blank. 93,784 seconds
// give "1d 2h " by default and "1d 2h 3m 4s " when full. Zero and negative input give "0s".
std::string NumberFormatter::FormatTimeString(int64_t seconds, bool full) {
    const int64_t days = seconds / 86'400;
    const int64_t hours = seconds / 3'600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t secs = seconds % 60;
    std::string text;
    int count = 0;
    if (days > 0) {
        text += std::to_string(days) + "d ";
        count = 1;
    }
    if (hours > 0) {
        text += std::to_string(hours) + "h ";
        ++count;
    }
    // There are four units at most, so a limit of 10 never cuts any off.
    const int limit = full ? 10 : 2;
    if (count < limit && minutes > 0) {
        text += std::to_string(minutes) + "m ";
        ++count;
    }
    if (count < limit && secs > 0) text += std::to_string(secs) + "s ";
    return text.empty() ? "0s" : text;
}

// Drops the fraction of a second, so 59.9 gives "59s ", and NaN gives "0s".
std::string NumberFormatter::FormatTimeString(double seconds, bool full) {
    return FormatTimeString(TruncateToInt64(seconds), full);
}

}  // namespace Drovik

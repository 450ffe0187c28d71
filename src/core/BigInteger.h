#pragma once
#include <gmp.h>

#include <climits>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace Drovik {

template <class T>
concept BigIntegerIntegral = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool>;

/// A signed integer of any size: every currency, hit-point and attack value. A thin value type
/// over GMP's C interface (gmp.h, not the much heavier C++ header: this header reaches most of
/// the game). Division and remainder truncate toward zero (the remainder takes the dividend's
/// sign); so does building one from a floating-point value.
///
/// Nothing here throws: a division or remainder by zero answers 0, a non-finite floating-point
/// value becomes 0, and a malformed text parses as 0; each of these logs one line.
class BigInteger {
public:
    BigInteger() { mpz_init(m_value); }
    template <BigIntegerIntegral T>
    BigInteger(T value) {  // NOLINT: implicit, so `hp - 5` and `gold >= 100` read naturally
        if constexpr (std::is_signed_v<T>) {
            static_assert(sizeof(T) <= sizeof(long), "integer wider than long");
            mpz_init_set_si(m_value, static_cast<long>(value));
        } else {
            static_assert(sizeof(T) <= sizeof(unsigned long), "integer wider than unsigned long");
            mpz_init_set_ui(m_value, static_cast<unsigned long>(value));
        }
    }
    /// Truncates toward zero (1.9 gives 1, -1.9 gives -1); NaN and infinities give 0 (logged).
    explicit BigInteger(double value);
    explicit BigInteger(float value) : BigInteger(static_cast<double>(value)) {}
    explicit BigInteger(mpz_srcptr value) { mpz_init_set(m_value, value); }

    BigInteger(const BigInteger& other) { mpz_init_set(m_value, other.m_value); }
    // A moved-from value is 0, with no limbs of its own.
    BigInteger(BigInteger&& other) noexcept {
        *m_value = *other.m_value;
        mpz_init(other.m_value);
    }
    BigInteger& operator=(const BigInteger& other) {
        mpz_set(m_value, other.m_value);
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept {
        mpz_swap(m_value, other.m_value);
        return *this;
    }
    ~BigInteger() { mpz_clear(m_value); }

    /// Decimal text: an optional '+' or '-', then one or more digits 0-9, nothing else (no
    /// white space, no separators). False, and `result` untouched, for anything else.
    static bool TryParse(std::string_view text, BigInteger& result);
    /// As `TryParse`; a malformed text answers 0 and logs a warning.
    static BigInteger Parse(std::string_view text);

    /// Decimal text, '-' first when negative ("0" for zero). `Parse` reads it back.
    std::string ToString() const;
    /// The nearest double (ties to even). Infinite only beyond double's range (about 1.8e308,
    /// i.e. values of more than 308 digits).
    double ToDouble() const;
    /// Saturates at the int64 limits.
    int64_t ToInt64() const;
    bool FitsInt64() const { return mpz_fits_slong_p(m_value) != 0; }

    /// -1, 0 or 1.
    int Sign() const { return mpz_sgn(m_value); }
    bool IsZero() const { return Sign() == 0; }
    /// Decimal digits of the absolute value; 1 for zero.
    int NumDigits() const;

    static BigInteger Abs(const BigInteger& value);
    /// `value` to the power `exponent`; a negative exponent answers 0 (logged).
    static BigInteger Pow(const BigInteger& value, int exponent);
    /// a / b as a double without overflow on huge operands: both are cut to 53 significant bits
    /// first. 0 when b is 0; ±inf or 0 only where the quotient itself leaves double's range.
    static double Ratio(const BigInteger& a, const BigInteger& b);

    mpz_srcptr Mpz() const { return m_value; }
    /// For GMP arithmetic written directly where the operators' zero checks and temporaries
    /// would cost on a hot path.
    mpz_ptr Mpz() { return m_value; }

    BigInteger operator-() const {
        BigInteger r;
        mpz_neg(r.Z(), Z());
        return r;
    }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        BigInteger r;
        mpz_add(r.Z(), a.Z(), b.Z());
        return r;
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        BigInteger r;
        mpz_sub(r.Z(), a.Z(), b.Z());
        return r;
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        BigInteger r;
        mpz_mul(r.Z(), a.Z(), b.Z());
        return r;
    }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        if (b.IsZero()) return DivisionByZero();
        BigInteger r;
        mpz_tdiv_q(r.Z(), a.Z(), b.Z());
        return r;
    }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) {
        if (b.IsZero()) return DivisionByZero();
        BigInteger r;
        mpz_tdiv_r(r.Z(), a.Z(), b.Z());
        return r;
    }

    // With a built-in integer on either side: no temporary big integer for the small operand.
    template <BigIntegerIntegral T>
    friend BigInteger operator+(const BigInteger& a, T b) {
        BigInteger r;
        if (Negative(b)) mpz_sub_ui(r.Z(), a.Z(), Magnitude(b));
        else mpz_add_ui(r.Z(), a.Z(), Magnitude(b));
        return r;
    }
    template <BigIntegerIntegral T>
    friend BigInteger operator+(T a, const BigInteger& b) { return b + a; }
    template <BigIntegerIntegral T>
    friend BigInteger operator-(const BigInteger& a, T b) {
        BigInteger r;
        if (Negative(b)) mpz_add_ui(r.Z(), a.Z(), Magnitude(b));
        else mpz_sub_ui(r.Z(), a.Z(), Magnitude(b));
        return r;
    }
    template <BigIntegerIntegral T>
    friend BigInteger operator-(T a, const BigInteger& b) { return -(b - a); }
    template <BigIntegerIntegral T>
    friend BigInteger operator*(const BigInteger& a, T b) {
        BigInteger r;
        mpz_mul_ui(r.Z(), a.Z(), Magnitude(b));
        if (Negative(b)) mpz_neg(r.Z(), r.Z());
        return r;
    }
    template <BigIntegerIntegral T>
    friend BigInteger operator*(T a, const BigInteger& b) { return b * a; }
    template <BigIntegerIntegral T>
    friend BigInteger operator/(const BigInteger& a, T b) {
        if (b == 0) return DivisionByZero();
        BigInteger r;
        mpz_tdiv_q_ui(r.Z(), a.Z(), Magnitude(b));
        if (Negative(b)) mpz_neg(r.Z(), r.Z());
        return r;
    }
    template <BigIntegerIntegral T>
    friend BigInteger operator/(T a, const BigInteger& b) { return BigInteger(a) / b; }
    template <BigIntegerIntegral T>
    friend BigInteger operator%(const BigInteger& a, T b) {
        if (b == 0) return DivisionByZero();
        BigInteger r;
        mpz_tdiv_r_ui(r.Z(), a.Z(), Magnitude(b));  // the remainder keeps the dividend's sign
        return r;
    }
    template <BigIntegerIntegral T>
    friend BigInteger operator%(T a, const BigInteger& b) { return BigInteger(a) % b; }

    template <class T>
    BigInteger& operator+=(const T& b) { return *this = *this + b; }
    template <class T>
    BigInteger& operator-=(const T& b) { return *this = *this - b; }
    template <class T>
    BigInteger& operator*=(const T& b) { return *this = *this * b; }
    template <class T>
    BigInteger& operator/=(const T& b) { return *this = *this / b; }
    template <class T>
    BigInteger& operator%=(const T& b) { return *this = *this % b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.Z(), b.Z()) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.Z(), b.Z()) <=> 0;
    }
    template <BigIntegerIntegral T>
    friend bool operator==(const BigInteger& a, T b) { return Compare(a, b) == 0; }
    template <BigIntegerIntegral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) { return Compare(a, b) <=> 0; }

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    mpz_ptr Z() { return m_value; }
    mpz_srcptr Z() const { return m_value; }

    template <BigIntegerIntegral T>
    static bool Negative(T v) {
        if constexpr (std::is_signed_v<T>) return v < 0;
        else return false;
    }
    // |v| without overflow at the type's minimum.
    template <BigIntegerIntegral T>
    static unsigned long Magnitude(T v) {
        static_assert(sizeof(T) <= sizeof(unsigned long), "integer wider than unsigned long");
        if constexpr (std::is_signed_v<T>) {
            const auto u = static_cast<unsigned long>(static_cast<long>(v));
            return v < 0 ? 0UL - u : u;
        } else {
            return static_cast<unsigned long>(v);
        }
    }
    template <BigIntegerIntegral T>
    static int Compare(const BigInteger& a, T b) {
        if constexpr (std::is_signed_v<T>) return mpz_cmp_si(a.Z(), static_cast<long>(b));
        else return mpz_cmp_ui(a.Z(), static_cast<unsigned long>(b));
    }
    static BigInteger DivisionByZero();

    mpz_t m_value;
};

}  // namespace Drovik

template <>
struct std::hash<Drovik::BigInteger> {
    std::size_t operator()(const Drovik::BigInteger& value) const noexcept;
};

#include "core/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/Log.h"

namespace Drovik {

BigInteger::BigInteger(double value) {
    mpz_init(m_value);
    if (!std::isfinite(value)) {
        // GMP traps on these; a stat computed from a broken float must not take the game down.
        engine::Log::Warning("BigInteger from a non-finite number; using 0");
        return;
    }
    mpz_set_d(Z(), value);  // truncates toward zero
}

bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
    size_t start = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) start = 1;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // mpz_set_str would skip white space inside the text and refuses a '+'; hand it digits only.
    const std::string digits(text.substr(start));
    mpz_set_str(result.Z(), digits.c_str(), 10);
    if (text[0] == '-') mpz_neg(result.Z(), result.Z());
    return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger result;
    if (!TryParse(text, result)) {
        engine::Log::Warning("BigInteger: \"" + std::string(text) + "\" is not a decimal integer; using 0");
        return BigInteger();
    }
    return result;
}

std::string BigInteger::ToString() const {
    std::string text(mpz_sizeinbase(Z(), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Z());
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

double BigInteger::ToDouble() const {
    const size_t bits = mpz_sizeinbase(Z(), 2);
    static_assert(sizeof(unsigned long) == sizeof(uint64_t));
    double magnitude;
    if (bits <= 64) {
        magnitude = static_cast<double>(mpz_get_ui(Z()));  // the hardware rounds to nearest-even
    } else {
        // Keep 53 bits, a rounding bit and a sticky bit, and let the hardware round the rest.
        const size_t shift = bits - 55;
        BigInteger top;
        mpz_tdiv_q_2exp(top.Z(), Z(), shift);
        uint64_t head = mpz_get_ui(top.Z());
        if (mpz_scan1(Z(), 0) < shift) head |= 1;
        magnitude = std::ldexp(static_cast<double>(head), static_cast<int>(std::min<size_t>(shift, 1 << 20)));
    }
    return Sign() < 0 ? -magnitude : magnitude;
}

int64_t BigInteger::ToInt64() const {
    if (FitsInt64()) return mpz_get_si(Z());
    return Sign() < 0 ? INT64_MIN : INT64_MAX;
}

int BigInteger::NumDigits() const {
    const size_t estimate = mpz_sizeinbase(Z(), 10);  // exact or one too many
    if (estimate == 1) return 1;
    BigInteger bound;
    mpz_ui_pow_ui(bound.Z(), 10, estimate - 1);
    return static_cast<int>(mpz_cmpabs(Z(), bound.Z()) < 0 ? estimate - 1 : estimate);
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    BigInteger r;
    mpz_abs(r.Z(), value.Z());
    return r;
}

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    if (exponent < 0) {
        engine::Log::Error("BigInteger.Pow with a negative exponent; using 0");
        return BigInteger();
    }
    BigInteger r;
    mpz_pow_ui(r.Z(), value.Z(), static_cast<unsigned long>(exponent));
    return r;
}

double BigInteger::Ratio(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) return 0.0;
    long expA = 0;
    long expB = 0;
    const double mantA = mpz_get_d_2exp(&expA, a.Z());  // |mant| in [0.5, 1), 53 bits, truncated
    const double mantB = mpz_get_d_2exp(&expB, b.Z());
    const long exp = expA - expB;
    // ldexp's int exponent: anything this far out is 0 or infinite anyway.
    const int clamped = static_cast<int>(std::clamp<long>(exp, -100000, 100000));
    return std::ldexp(mantA / mantB, clamped);
}

BigInteger BigInteger::DivisionByZero() {
    engine::Log::Error("BigInteger division by zero; using 0");
    return BigInteger();
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

}  // namespace Drovik

std::size_t std::hash<Drovik::BigInteger>::operator()(const Drovik::BigInteger& value) const noexcept {
    mpz_srcptr z = value.Mpz();
    std::size_t h = static_cast<std::size_t>(value.Sign() + 1);
    const size_t limbs = mpz_size(z);
    for (size_t i = 0; i < limbs; ++i) {
        h ^= static_cast<std::size_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i))) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

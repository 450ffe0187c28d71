/*
 * Builds display texts for stats and countdowns from the value passed in, keeping no state.
 */
#include "state/StringHelperGameplay.h"

#include <cmath>
#include <cstdint>

namespace Drovik {
namespace {

// Pads on the left only: 5 gives "05", while 120 stays "120".
std::string AtLeastTwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string StringHelperGameplay::GetStatString(StatType type) {
    switch (type) {
        case StatType::Atk: return "Attack";
        case StatType::Hp: return "Hp";
        case StatType::CritRate: return "Crit Rate";
        case StatType::CritDmg: return "Crit Damage";
        case StatType::AtkSpd: return "Attack Speed";
        case StatType::HpRecover: return "Hp Recover";
        case StatType::IncomeBonus: return "Income Bonus";
    }
    // Reached by a number cast to the enum that matches no case.
    return "";
}

std::string StringHelperGameplay::GetTimeFormat(TimeSpan span) {
    double t = span.TotalSeconds();
    // Written as a negated test so that NaN becomes zero too.
    if (!(t > 0)) t = 0;
    // For 3725 seconds: 3725 mod 60 is 5, 62 whole minutes mod 60 is 2, and one hour is left,
    // giving "01h02m05s".
    const auto seconds = static_cast<int64_t>(std::fmod(std::floor(t), 60.0));
    const auto minutes = static_cast<int64_t>(std::fmod(std::floor(t / 60), 60.0));
    // A span holds under 2^63 ticks, so its hours fit a 32-bit integer.
    const auto hours = static_cast<int32_t>(t / 3600);
    std::string text = AtLeastTwoDigits(minutes) + "m" + AtLeastTwoDigits(seconds) + "s";
    return hours == 0 ? text : AtLeastTwoDigits(hours) + "h" + text;
}

}  // namespace Drovik

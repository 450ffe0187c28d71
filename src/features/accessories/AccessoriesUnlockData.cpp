/*
 * Turns the weight text of a purchase step into numbers, walking a view along it without copying;
 * blank text gives an empty list.
 */
#include "features/accessories/AccessoriesUnlockData.h"

#include <string_view>

#include "core/NumberHelper.h"

namespace Drovik {

std::vector<float> AccessoriesUnlockData::GetListRate() const {
    std::vector<float> weights;
    std::string_view rest = rate;
    while (!rest.empty()) {
        // Two blanks in a row yield an empty piece: "50  30" gives 50 and 30.
        const size_t blank = rest.find_first_of(" \t");
        const std::string_view piece = rest.substr(0, blank);
        if (!piece.empty()) weights.push_back(NumberHelper::ToFloat(piece));
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return weights;
}

}  // namespace Drovik

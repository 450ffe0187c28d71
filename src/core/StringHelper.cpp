#include "core/StringHelper.h"

#include <unordered_map>

namespace Drovik {

const std::string& StringHelper::GetNumber(int32_t number) {
    // A process-wide cache: its contents are the same in every world, and its strings must
    // outlive any one of them for the identity promise to hold. Map nodes never move.
    static std::unordered_map<int32_t, std::string> s_MapNumber;
    auto it = s_MapNumber.find(number);
    if (it == s_MapNumber.end()) it = s_MapNumber.emplace(number, std::to_string(number)).first;
    return it->second;
}

std::string StringHelper::RemoveBetweenString(const std::string& text, const std::string& start,
                                              const std::string& end) {
    const size_t from = text.find(start);
    if (from == std::string::npos) return text;
    const size_t inside = from + start.size();
    const size_t to = text.find(end, inside);
    if (to == std::string::npos || to == inside) return text;
    std::string out = text;
    out.erase(from, to + end.size() - from);
    return out;
}

std::string StringHelper::RemoveBetweenParenthesis(const std::string& text) {
    return RemoveBetweenString(text, "(", ")");
}

std::string StringHelper::GetBetweenString(const std::string& text, const std::string& start, const std::string& end,
                                           bool includeStartEndString) {
    const size_t from = text.find(start);
    if (from == std::string::npos) return "";
    const size_t inside = from + start.size();
    const size_t to = end.empty() ? text.size() : text.find(end, inside);
    if (to == std::string::npos) return "";
    if (includeStartEndString) return text.substr(from, to + end.size() - from);
    return text.substr(inside, to - inside);
}

}  // namespace Drovik

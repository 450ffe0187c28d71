/*
 * Turns a level's time text into seconds, so "1:30:0" gives 1 * 3600 + 30 * 60 + 0 = 5400.
 */
#include "features/research/ResearchData.h"

#include <charconv>

namespace Drovik {

std::optional<int64_t> ResearchData::Seconds() const {
    int64_t parts[3] = {};
    const char* at = time.data();
    const char* end = time.data() + time.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || next == at) return std::nullopt;
        at = next;
        if (i < 2) {
            if (at == end || *at != ':') return std::nullopt;
            ++at;
        }
    }
    // Text left after the third number, as in "1:2:3:4" or "1:2:3 ", makes the whole time
    // unreadable.
    if (at != end) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace Drovik

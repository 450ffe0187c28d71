#pragma once
#include <string>

namespace Drovik {

/// How keys, tokens and identifiers appear in log lines and analytics records.
struct SecretText {
    /// Only the last four characters: "…a1b2"; "null" when empty or blank.
    static std::string LastFour(const std::string& secret);
    /// Whether an identifier is known, never the identifier itself.
    static std::string Known(const std::string& id) { return id.empty() ? "unknown" : "known"; }
};

}  // namespace Drovik

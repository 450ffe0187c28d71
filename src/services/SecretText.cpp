#include "services/SecretText.h"

namespace Drovik {

std::string SecretText::LastFour(const std::string& secret) {
    if (secret.find_first_not_of(" \t\r\n") == std::string::npos) return "null";
    // Short secrets show nothing: their last four characters would be all of them.
    if (secret.size() <= 4) return "****";
    return "****" + secret.substr(secret.size() - 4);
}

}  // namespace Drovik

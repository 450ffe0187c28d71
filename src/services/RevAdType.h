#pragma once

namespace Drovik {

/// An advertisement revenue bucket.
enum class RevAdType { BANNER = 0, INTER = 1, REWARD = 2, INTER_N_REWARD = 3 };

/// The bucket's name as logged ("INTER").
const char* RevAdTypeName(RevAdType type);

}  // namespace Drovik

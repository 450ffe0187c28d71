#pragma once

namespace Drovik {

/// An advertisement kind; the two banner kinds are one banner placed at the top or the bottom.
enum class AdsEnum { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

}  // namespace Drovik

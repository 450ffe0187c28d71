#pragma once
#include "core/BaseBehaviour.h"

namespace Drovik {

/// The white strip of the banner canvas, sized to the banner.
class BannerAds : public BaseBehaviour {
public:
    /// Changes the rectangle's height; the width is kept.
    void SetBannerHeight(float height);
};

}  // namespace Drovik

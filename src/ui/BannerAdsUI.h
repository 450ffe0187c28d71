#pragma once
#include "core/BaseBehaviour.h"

namespace Drovik {

/// A spacer of the UI that keeps room for the advertisement banner at the bottom: the battle
/// view and whatever is laid out above it start at its top.
class BannerAdsUI : public BaseBehaviour {
public:
    /// The spacer's height stays inside this range, in the UI's reference units.
    static constexpr float MIN_HEIGHT = 100;
    static constexpr float MAX_HEIGHT = 400;

    /// Sets the rectangle's height, clamped to the range; the width is kept.
    void SetSize(float height);
    /// The height set last; 0 until the banner's size is known.
    float height() const { return m_Height; }

private:
    float m_Height = 0;
};

}  // namespace Drovik

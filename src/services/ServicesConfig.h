#pragma once
#include <string>

namespace Drovik {

/// The services configuration asset: service identifiers and switches, authored data set in
/// the scene on `ServicesController::config`.
class ServicesConfig {
public:
    virtual ~ServicesConfig() = default;

    /// Switches interstitials and rewarded advertisements off.
    bool IsNoAds = false;
    /// Whether the placeholder advertisement service reports its advertisements as loaded.
    bool IsEditorAdsLoaded = false;
    /// The privacy-policy page; empty: the privacy buttons do nothing.
    std::string privacyPolicy;
};

}  // namespace Drovik

#pragma once
#include <functional>
#include <string>

#include "services/AdsEnum.h"
#include "services/AdsEventArgs.h"

namespace Drovik {

/// The advertisement service behind the hub, so no caller depends on a particular SDK. Every
/// result reaches its callback on the main thread at a later dispatcher pump, never inside the
/// call that asked for it.
class IAdsService {
public:
    using Callback = std::function<void(const AdsEventArgs&)>;
    virtual ~IAdsService() = default;

    /// The unit in use for the kind (a descriptive name for other kinds).
    virtual std::string GetInfo(AdsEnum type) = 0;
    /// Whether the service was started with the player's consent.
    virtual bool IsAcceptGDPR() = 0;
    /// Requests an advertisement of the kind; `callback` (may be empty) gets the result.
    virtual void Load(AdsEnum type, Callback callback) = 0;
    /// Shows an advertisement of the kind (a banner: makes it visible); `callback` (may be
    /// empty) gets the result.
    virtual void Show(AdsEnum type, Callback callback) = 0;
    virtual void SetOnClick(AdsEnum type, std::function<void()> action) = 0;
    /// An advertisement of the kind is ready to show now.
    virtual bool IsLoaded(AdsEnum type) = 0;
    /// Hides the banner.
    virtual void Hide(AdsEnum type) = 0;
    virtual double GetEcpm(AdsEnum type) = 0;
    /// The banner's height in screen pixels.
    virtual float GetBannerHeight() = 0;
};

}  // namespace Drovik

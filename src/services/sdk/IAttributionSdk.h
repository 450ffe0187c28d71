/*
 * Puts an abstract interface between the game and an attribution service, so callers need no SDK
 * header. Start takes its settings as one struct, while events, advertisement revenue and the
 * sharing choice each have their own call.
 */
#pragma once
#include <optional>
#include <string>

namespace Drovik {

/// The attribution service's calls.
class IAttributionSdk {
public:
    // A default-built config has an empty token and sandbox off; of the switches only preinstall
    // tracking starts on.
    struct StartConfig {
        std::string appToken;
        bool sandbox = false;
        bool preinstallTracking = true;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool openDeferredDeeplink = false;
    };
    virtual ~IAttributionSdk() = default;
    virtual void Start(const StartConfig& config) = 0;
    virtual void TrackThirdPartySharing(bool enabled) = 0;
    /// An event by its token, with revenue in `currency` when given.
    virtual void TrackEvent(const std::string& eventToken, std::optional<double> revenue, const std::string& currency) = 0;
    virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                const std::string& network, const std::string& unit, const std::string& placement) = 0;
    virtual std::string SdkVersion() const = 0;
};

}  // namespace Drovik

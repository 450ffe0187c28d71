#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

class ServicesConfig;

/// The deployment's secrets, kept out of the services configuration
/// (data/services-deployment.json): the mediation SDK key, the attribution app tokens and the
/// location service's host.
/// Never logged but by their last four characters.
class ServicesDeployment {
public:
    static constexpr const char* FILE = "services-deployment.json";

    std::string mediationSdkKey;
    std::string attributionAppTokenAndroid;
    std::string attributionAppTokenIos;
    std::string biddingAppId;
    /// The IP-geolocation service's host; empty: none.
    std::string ipLocationHost;

    /// Reads the file; empty secrets (logged) when it is missing or unreadable.
    static ServicesDeployment Load();
    /// Puts the secrets into the configuration's slots.
    void ApplyTo(ServicesConfig& config) const;

    DROVIK_JSON_DECLARE(ServicesDeployment)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik

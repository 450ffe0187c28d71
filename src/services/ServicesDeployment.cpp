/*
 * Loads the deployment's keys from their JSON resource and copies them into a ServicesConfig; a
 * failed load yields an object with empty strings, so callers need no error path.
 */
#include "services/ServicesDeployment.h"

#include "core/JsonTextModule.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/ServicesConfig.h"

namespace Drovik {

ServicesDeployment ServicesDeployment::Load() {
    auto text = engine::Resources::LoadText(FILE);
    if (!text) {
        engine::Log::Warning(std::string("ServicesDeployment: ") + FILE + " is missing; the services start without keys");
        return {};
    }
    _DrovikModules::JsonTextModule json;
    auto read = json.FromJson<ServicesDeployment>(*text);
    if (!read) {
        engine::Log::Error(std::string("ServicesDeployment: ") + FILE + " does not read; the services start without keys");
        return {};
    }
    return *read;
}

// Assigns without testing for empty, so a failed load blanks these slots. The bidding id and
// mediation key serve both platforms, attribution has one token each, and ipLocationHost is not
// copied.
void ServicesDeployment::ApplyTo(ServicesConfig& config) const {
    config.ApplovinConfig.android.appID = mediationSdkKey;
    config.ApplovinConfig.ios.appID = mediationSdkKey;
    config.adjustConfig.androidID = attributionAppTokenAndroid;
    config.adjustConfig.iosID = attributionAppTokenIos;
    config.AmazonConfig.android.appID = biddingAppId;
    config.AmazonConfig.ios.appID = biddingAppId;
}

}  // namespace Drovik

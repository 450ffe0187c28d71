#pragma once
#include <memory>
#include <string>

#include "services/AnalyticsJournal.h"
#include "services/PlatformServicesConfig.h"

namespace Drovik {

class IAnalyticsSdk;
class ISocialSdk;
class IAttributionSdk;
class IConsentFormSdk;
class IReviewSdk;
class SimulatedMediation;
class SimulatedStore;
class SimulatedNotifications;

/// Our platform's outside services, simulated: the analytics, social, attribution, consent and
/// advertising services answer through the main-thread dispatcher as `config` sets, and the
/// review prompt answers the same way; the first three write what they get to the journal. One per hub.
class SimulatedPlatform {
public:
    SimulatedPlatform(PlatformServicesConfig config, std::string dataFolder);
    /// Reads data/platform-services.json; its defaults (logged) when missing or unreadable.
    static PlatformServicesConfig LoadConfig();

    const PlatformServicesConfig& config() const { return m_Config; }
    PlatformServicesConfig& config() { return m_Config; }
    AnalyticsJournal& journal() { return m_Journal; }

    std::shared_ptr<IAnalyticsSdk> Analytics();
    std::shared_ptr<ISocialSdk> Social();
    std::shared_ptr<IAttributionSdk> Attribution();
    std::shared_ptr<SimulatedMediation> Mediation();
    /// The consent form's service, as the configuration's consent block sets.
    std::shared_ptr<IConsentFormSdk> ConsentForm();
    std::shared_ptr<IReviewSdk> Review();
    /// The purchase store, configured from the store catalogue; its transactions are kept in
    /// the data folder.
    std::shared_ptr<SimulatedStore> Store();
    /// The local-notification service; what it holds is kept in the data folder.
    std::shared_ptr<SimulatedNotifications> Notifications();
    bool IsAndroid() const;
    /// The advertising-identifier client's answer: the device's identifier, or empty when the
    /// platform gives none.
    std::string AdvertisingId() const;

private:
    PlatformServicesConfig m_Config;
    AnalyticsJournal m_Journal;
    std::shared_ptr<IAnalyticsSdk> m_Analytics;
    std::shared_ptr<ISocialSdk> m_Social;
    std::shared_ptr<IAttributionSdk> m_Attribution;
    std::shared_ptr<SimulatedMediation> m_Mediation;
    std::shared_ptr<IReviewSdk> m_Review;
    std::shared_ptr<IConsentFormSdk> m_ConsentForm;
    std::shared_ptr<SimulatedStore> m_Store;
    std::shared_ptr<SimulatedNotifications> m_Notifications;
    std::string m_DataFolder;
};

}  // namespace Drovik

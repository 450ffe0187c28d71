#include "services/SimulatedPlatform.h"

#include <nlohmann/json.hpp>

#include "core/JsonTextModule.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/AnalyticEvent.h"
#include "services/MainThreadDispatcher.h"
#include "services/SecretText.h"
#include "services/SimulatedMediation.h"
#include "services/SimulatedNotifications.h"
#include "services/SimulatedStore.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "ui/ScreenShopTest.h"
#endif
#include "services/StoreCatalogue.h"
#include "services/sdk/IAnalyticsSdk.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IConsentFormSdk.h"
#include "services/sdk/IReviewSdk.h"
#include "services/sdk/ISocialSdk.h"

namespace Drovik {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so every record opens with service and call,
// followed by the fields the caller adds.
Json Record(const char* service, const char* call) {
    Json line = Json::object();
    line["service"] = service;
    line["call"] = call;
    return line;
}

// A start that answers after the configured delay, through the dispatcher.
class SimulatedStart {
public:
    explicit SimulatedStart(PlatformServicesConfig::Start start) : m_Start(start) {}
    // The flag is shared, not a plain member, because the queued answer may outlive the service
    // and still has to write to it. Success or failure is fixed now from the configuration; only
    // the telling waits.
    void Initialize(std::function<void(bool)> done, const std::shared_ptr<bool>& ready) {
        const bool ok = !m_Start.fails;
        MainThreadDispatcher::Current().EnqueueAfter(m_Start.delay, [ok, ready, done = std::move(done)] {
            *ready = ok;
            if (done) done(ok);
        });
    }

private:
    PlatformServicesConfig::Start m_Start;
};

// Events and user properties are journalled at once, whether or not the start has answered or
// succeeded. The journal is held by reference and must outlive this object.
class SimulatedAnalyticsSdk : public IAnalyticsSdk {
public:
    SimulatedAnalyticsSdk(PlatformServicesConfig::Start start, AnalyticsJournal& journal)
        : m_Start(start), m_Journal(journal) {}
    void Initialize(std::function<void(bool)> done) override { m_Start.Initialize(std::move(done), m_Ready); }
    void LogEvent(const std::string& name, const SdkParams& params) override {
        Json line = Record("analytics", "event");
        line["name"] = name;
        Json p = Json::object();
        // Visiting the variant stores each value under its own type, so numbers stay numbers in
        // the record. If a name occurs twice, the last value wins.
        for (const SdkParam& param : params) std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
        line["params"] = std::move(p);
        m_Journal.Write(line.dump());
    }
    std::string AppId() const override { return "simulated-analytics-app"; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Json line = Record("analytics", "user_property");
        line["name"] = name;
        line["value"] = value;
        m_Journal.Write(line.dump());
    }

private:
    SimulatedStart m_Start;
    AnalyticsJournal& m_Journal;
    std::shared_ptr<bool> m_Ready = std::make_shared<bool>(false);
};

// Works as the analytics service does, but also reports its start through IsInitialized: false
// until the delayed answer, and still false after it if the start is set to fail.
class SimulatedSocialSdk : public ISocialSdk {
public:
    SimulatedSocialSdk(PlatformServicesConfig::Start start, AnalyticsJournal& journal)
        : m_Start(start), m_Journal(journal) {}
    void Initialize(std::function<void(bool)> done) override { m_Start.Initialize(std::move(done), m_Ready); }
    bool IsInitialized() const override { return *m_Ready; }
    void SetAdvertiserTracking(bool enabled) override {
        Json line = Record("social", "advertiser_tracking");
        line["enabled"] = enabled;
        m_Journal.Write(line.dump());
    }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override {
        Json line = Record("social", "advertiser_id_collection");
        line["enabled"] = enabled;
        m_Journal.Write(line.dump());
    }
    void ActivateApp() override { m_Journal.Write(Record("social", "activate_app").dump()); }
    std::string SdkVersion() const override { return "simulated-1.0"; }
    std::string AppId() const override { return "simulated-social-app"; }
    void LogEvent(const std::string& name, float valueToSum, const AnalyticEvent::Params& params) override {
        Json line = Record("social", "event");
        line["name"] = name;
        line["valueToSum"] = valueToSum;
        // ParamsToJson gives text. Parsing it back nests the parameters as JSON; assigning the
        // text directly would store one quoted string.
        line["params"] = Json::parse(AnalyticEvent::ParamsToJson(params));
        m_Journal.Write(line.dump());
    }
    void LogPurchase(float amount, const std::string& currency) override {
        Json line = Record("social", "purchase");
        line["amount"] = amount;
        line["currency"] = currency;
        m_Journal.Write(line.dump());
    }

private:
    SimulatedStart m_Start;
    AnalyticsJournal& m_Journal;
    std::shared_ptr<bool> m_Ready = std::make_shared<bool>(false);
};

// Has no delayed start and no callbacks: every call is written to the journal immediately, and
// calls made before Start are recorded like the others.
class SimulatedAttributionSdk : public IAttributionSdk {
public:
    SimulatedAttributionSdk(std::string version, AnalyticsJournal& journal)
        : m_Version(std::move(version)), m_Journal(journal) {}
    void Start(const StartConfig& config) override {
        Json line = Record("attribution", "start");
        // Tokens pass through SecretText::LastFour before they are journalled, here and in
        // TrackEvent. Keep to that for any new record that carries one.
        line["appToken"] = SecretText::LastFour(config.appToken);
        line["environment"] = config.sandbox ? "sandbox" : "production";
        m_Journal.Write(line.dump());
    }
    void TrackThirdPartySharing(bool enabled) override {
        Json line = Record("attribution", "third_party_sharing");
        line["enabled"] = enabled;
        m_Journal.Write(line.dump());
    }
    void TrackEvent(const std::string& eventToken, std::optional<double> revenue, const std::string& currency) override {
        Json line = Record("attribution", "event");
        line["token"] = SecretText::LastFour(eventToken);
        // An event without revenue leaves out both fields, so a reader can tell it from an event
        // worth 0.
        if (revenue) {
            line["revenue"] = *revenue;
            line["currency"] = currency;
        }
        m_Journal.Write(line.dump());
    }
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& network, const std::string& unit, const std::string& placement) override {
        Json line = Record("attribution", "ad_revenue");
        line["source"] = source;
        line["revenue"] = revenue;
        line["currency"] = currency;
        line["network"] = network;
        line["unit"] = unit;
        line["placement"] = placement;
        m_Journal.Write(line.dump());
    }
    std::string SdkVersion() const override { return m_Version; }

private:
    std::string m_Version;
    AnalyticsJournal& m_Journal;
};

// Every request hands out a prompt after the delay, or the requesting error when set to fail;
// a launch "shows" it after the delay and counts it.
class SimulatedReviewSdk : public IReviewSdk {
public:
    explicit SimulatedReviewSdk(PlatformServicesConfig::Start start) : m_Start(start) {}
    void RequestReviewFlow(std::function<void(ErrorCode, ReviewInfo)> done) override {
        const ErrorCode error = m_Start.fails ? ErrorCode::ErrorRequestingFlow : ErrorCode::NoError;
        // Id 0 means no prompt. Successful requests count up from 1, and a failing one gets 0
        // without using up a number.
        const ReviewInfo info{m_Start.fails ? 0 : ++m_NextId};
        MainThreadDispatcher::Current().EnqueueAfter(m_Start.delay, [error, info, done = std::move(done)] {
            if (done) done(error, info);
        });
    }
    // Accepts any prompt whose id is not 0, so launching with the result of a failed request
    // answers ErrorLaunchingFlow. The same prompt can be launched again and is counted again.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode)> done) override {
        const ErrorCode error = info.id == 0 ? ErrorCode::ErrorLaunchingFlow : ErrorCode::NoError;
        // Counted on the call itself, so launches() is already up to date before the delayed
        // answer arrives.
        if (error == ErrorCode::NoError) ++m_Launches;
        MainThreadDispatcher::Current().EnqueueAfter(m_Start.delay, [error, done = std::move(done)] {
            if (done) done(error);
        });
    }
    int launches() const override { return m_Launches; }

private:
    PlatformServicesConfig::Start m_Start;
    int m_NextId = 0;
    int m_Launches = 0;
};

// The consent form as the configuration sets it: each step answers after the delay, and the
// step named by `formError` (or the update, off the network) answers with an error.
class SimulatedConsentForm : public IConsentFormSdk {
public:
    SimulatedConsentForm(PlatformServicesConfig::Consent config, bool reachable)
        : m_Config(std::move(config)), m_Reachable(reachable) {}
    // An unreachable service takes precedence over a configured update error. On either error the
    // availability and status keep their earlier values. On success they change at once, ahead of
    // the callback.
    void RequestConsentInfoUpdate(const Request&, Done done) override {
        std::string error;
        if (!m_Reachable) error = "the consent service cannot be reached";
        else if (m_Config.formError == "update") error = "consent information update failed";
        if (error.empty()) {
            // A form of "required" gives an available form and the status Required; any other
            // value gives no form and NotRequired.
            m_Available = m_Config.form == "required";
            m_Status = m_Available ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        Answer(std::move(done), std::move(error));
    }
    bool IsConsentFormAvailable() const override { return m_Available; }
    // Changes no state and does not look at m_Available, so the caller has to ask
    // IsConsentFormAvailable first.
    void LoadForm(Done done) override {
        Answer(std::move(done), m_Config.formError == "load" ? "consent form load failed" : "");
    }
    void ShowForm(Done done) override {
        // A failed show returns before the status and the consent are touched, so the form still
        // counts as unanswered.
        if (m_Config.formError == "show") {
            Answer(std::move(done), "consent form show failed");
            return;
        }
        // Obtained says that the player has answered, not what the answer was: a refusal ends with
        // Obtained as well, and only HasConsent tells the two apart.
        m_Status = ConsentStatus::Obtained;
        m_Consent = m_Config.answer != "refuse";
        Answer(std::move(done), "");
    }
    ConsentStatus GetConsentStatus() const override { return m_Status; }
    bool HasConsent() const override { return m_Consent; }

private:
    // Takes both arguments by value and moves them into the queue, since the caller's strings and
    // callback may be gone when the answer runs. `this` is not captured.
    void Answer(Done done, std::string error) {
        MainThreadDispatcher::Current().EnqueueAfter(m_Config.delay, [done = std::move(done), error = std::move(error)] {
            if (done) done(error);
        });
    }
    PlatformServicesConfig::Consent m_Config;
    bool m_Reachable;
    bool m_Available = false;
    // Consent holds until the player refuses, so HasConsent is true before the form and where no
    // form is required.
    bool m_Consent = true;
    ConsentStatus m_Status = ConsentStatus::Unknown;
};

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_Journal must come before m_DataFolder, whose initialiser moves the parameter away.
SimulatedPlatform::SimulatedPlatform(PlatformServicesConfig config, std::string dataFolder)
    : m_Config(std::move(config)), m_Journal(dataFolder), m_DataFolder(std::move(dataFolder)) {}

// Never fails outright: a missing file logs a warning and an unreadable one an error, and both
// return a default-built configuration the caller can use as it is.
PlatformServicesConfig SimulatedPlatform::LoadConfig() {
    auto text = engine::Resources::LoadText(PlatformServicesConfig::FILE);
    if (!text) {
        engine::Log::Warning(std::string("SimulatedPlatform: ") + PlatformServicesConfig::FILE +
                             " is missing; the services answer with their defaults");
        return {};
    }
    _DrovikModules::JsonTextModule json;
    auto read = json.FromJson<PlatformServicesConfig>(*text);
    if (!read) {
        engine::Log::Error(std::string("SimulatedPlatform: ") + PlatformServicesConfig::FILE +
                           " does not read; the services answer with their defaults");
        return {};
    }
    return *read;
}

// The service copies its settings when it is made, so a change to m_Config after the first call
// does not reach it. The same holds for the social and review services.
std::shared_ptr<IAnalyticsSdk> SimulatedPlatform::Analytics() {
    if (!m_Analytics) m_Analytics = std::make_shared<SimulatedAnalyticsSdk>(m_Config.analytics, m_Journal);
    return m_Analytics;
}

std::shared_ptr<ISocialSdk> SimulatedPlatform::Social() {
    if (!m_Social) m_Social = std::make_shared<SimulatedSocialSdk>(m_Config.social, m_Journal);
    return m_Social;
}

std::shared_ptr<IAttributionSdk> SimulatedPlatform::Attribution() {
    if (!m_Attribution) m_Attribution = std::make_shared<SimulatedAttributionSdk>(m_Config.attributionSdkVersion, m_Journal);
    return m_Attribution;
}

std::shared_ptr<SimulatedMediation> SimulatedPlatform::Mediation() {
    // Reachability and the consent region come from outside the mediation block. Reachability is
    // copied, so SetReachable on the mediation later leaves the consent form with its own value.
    if (!m_Mediation) m_Mediation = std::make_shared<SimulatedMediation>(m_Config.mediation, m_Config.reachable, m_Config.consent.region);
    return m_Mediation;
}

std::shared_ptr<IConsentFormSdk> SimulatedPlatform::ConsentForm() {
    if (!m_ConsentForm) m_ConsentForm = std::make_shared<SimulatedConsentForm>(m_Config.consent, m_Config.reachable);
    return m_ConsentForm;
}

std::shared_ptr<IReviewSdk> SimulatedPlatform::Review() {
    if (!m_Review) m_Review = std::make_shared<SimulatedReviewSdk>(m_Config.review);
    return m_Review;
}

std::shared_ptr<SimulatedStore> SimulatedPlatform::Store() {
    if (!m_Store) {
        // Extra products have to be added before the catalogue is moved into the store below;
        // after that this variable is no longer usable.
        auto catalogue = StoreCatalogue::Load();
#if defined(TIDEWAR_DEV_TOOLS)
        // The test shop's product: in a development build's store only; nothing grants it.
        catalogue->products.push_back({ScreenShopTest::TEST_PRODUCT_ID, IapType::Consume, 1, 0.99});
#endif
        m_Store = std::make_shared<SimulatedStore>(m_Config.store, std::move(catalogue), m_DataFolder, IsAndroid());
    }
    return m_Store;
}

std::shared_ptr<SimulatedNotifications> SimulatedPlatform::Notifications() {
    if (!m_Notifications)
        m_Notifications = std::make_shared<SimulatedNotifications>(m_Config.notificationPermission, m_DataFolder);
    return m_Notifications;
}

// The identifier is one fixed text for every run and player. Without one the result is empty,
// which callers should expect.
std::string SimulatedPlatform::AdvertisingId() const {
    return m_Config.hasAdvertisingId ? "5a1e0d3c-7f42-4b8e-9c61-2d0f8a4b7e19" : std::string();
}

bool SimulatedPlatform::IsAndroid() const {
    std::string p = m_Config.platform;
    // The setting is compared without regard to case, so "Android" matches. The cast to unsigned
    // char matters because tolower is undefined for negative values, which a plain char can hold.
    for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return p == "android";
}

}  // namespace Drovik

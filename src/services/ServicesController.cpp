#include "services/ServicesController.h"

#include "core/JsonTextModule.h"
#include "core/Pool.h"
#include "core/PrefsModule.h"
#include "core/SecurePrefsUtilModule.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/AdsMock.h"
#include "services/AnalyticEventMock.h"
#include "services/InAppPurchaseMock.h"

namespace Drovik {

void ServicesController::Bind() {
    if (m_IsInit) return;
    m_IsInit = true;
    engine::World& w = world();
    m_Json = std::make_shared<_DrovikModules::JsonTextModule>();
    m_DataNormal = std::make_shared<_DrovikModules::PrefsModule>(w.prefs(), m_Json);
    if (w.application().isEditor)
        m_DataSecure = std::make_shared<_DrovikModules::SecurePrefsUtilModule>(w.prefs(), m_Json);
    else
        m_DataSecure = std::make_shared<_DrovikModules::SecurePrefsModule>(w.prefs(), m_Json);
    m_ServiceData = ReadRecord(SERVICE_DATA_KEY, std::make_shared<ServiceData>());
    m_AnalyticSaveData = ReadRecord(ANALYTIC_DATA_KEY, std::make_shared<AnalyticSaveData>());
    Pool::Set(m_ServiceData);
    Pool::Set(m_AnalyticSaveData);
    m_IAP = std::make_shared<InAppPurchaseMock>(m_DataSecure);
    m_Ads = std::make_shared<AdsMock>(config && config->IsEditorAdsLoaded);
    m_ListAnalytics.push_back(std::make_shared<AnalyticEventMock>());
}

std::shared_ptr<_DrovikModules::IDataService> ServicesController::DataSecure() {
    Bind();
    return m_DataSecure;
}

std::shared_ptr<_DrovikModules::IDataService> ServicesController::DataNormal() {
    Bind();
    return m_DataNormal;
}

std::shared_ptr<_DrovikModules::IJsonService> ServicesController::Json() {
    Bind();
    return m_Json;
}

void ServicesController::SaveData() {
    Bind();
    m_DataSecure->SetObject(SERVICE_DATA_KEY, m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_DATA_KEY, m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

std::shared_ptr<IAdsService> ServicesController::Ads() {
    Bind();
    return m_Ads;
}

void ServicesController::SetAds(std::shared_ptr<IAdsService> ads) {
    Bind();
    if (ads) m_Ads = std::move(ads);
}

std::shared_ptr<IInAppPurchaseService> ServicesController::IAP() {
    Bind();
    return m_IAP;
}

const std::vector<std::shared_ptr<IAnalyticEvent>>& ServicesController::Analytics() {
    Bind();
    return m_ListAnalytics;
}

void ServicesController::PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& parameters) {
    for (const auto& sink : Analytics()) sink->PushEvent(eventName, value, parameters);
}

void ServicesController::PushEvent(const AnalyticEvent& analyticEvent) {
    PushEvent(analyticEvent.Name(), analyticEvent.GetValue(), analyticEvent.GetParams());
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& value) {
    for (const auto& sink : Analytics()) sink->SetUserProperty(name, value);
}

void ServicesController::RateUs() {
    engine::Log::Warning("rate us");
    ++m_RateUsCount;
}

bool ServicesController::IsNoAds() {
    Bind();
    return (config && config->IsNoAds) || m_ServiceData->isNoAds;
}

double ServicesController::Now() const { return engine::Time::realtimeSinceStartup(); }

bool ServicesController::ShowFullAdsWithTime(float timeCondition, std::function<void()> closeCallback,
                                             std::function<void()> canShowCallback) {
    const bool inGap = lastFullAdsTime >= 0 && Now() - lastFullAdsTime < timeCondition;
    if (IsNoAds() || inGap) {
        if (closeCallback) closeCallback();
        return false;
    }
    ShowFullAds(std::move(closeCallback), std::move(canShowCallback));
    return true;
}

void ServicesController::ShowFullAds(std::function<void()> closeCallback, std::function<void()> canShowCallback,
                                     std::function<void()> cantShowCallback) {
    if (IsNoAds()) {
        engine::Log::Info("show full ads");
        if (closeCallback) closeCallback();
        return;
    }
    engine::Ref<ServicesController> self(this);
    Ads()->Show(AdsEnum::INTERSTITIAL, [self, closeCallback = std::move(closeCallback),
                                        canShowCallback = std::move(canShowCallback),
                                        cantShowCallback = std::move(cantShowCallback)](const AdsEventArgs& result) {
        ServicesController* services = self.get();
        if (result.isSuccess) {
            if (services) {
                services->PushEvent("show_full_ad");
                services->lastFullAdsTime = services->Now();
            }
            if (canShowCallback) canShowCallback();
        } else if (cantShowCallback) {
            cantShowCallback();
        }
        if (closeCallback) closeCallback();
    });
}

}  // namespace Drovik

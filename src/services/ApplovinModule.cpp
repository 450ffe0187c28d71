/*
 * Turns the mediation service's events into per-kind state and answers to callers. Init stores the
 * settings, subscribes the handlers and starts the service; until OnInitialized sets m_IsInit,
 * loads and shows are refused. Load and Show park the caller's callback in the kind's
 * AdsStateData, and the later service event answers it from there. Banners keep no such state and
 * are answered at once. Paid impressions take a separate path, through OnRevenuePaid to the
 * revenue callback, the analytics events and the attribution service.
 */
#include "services/ApplovinModule.h"

#include <algorithm>

#include "core/JsonFields.h"
#include "core/NumberFormatter.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "services/SecretText.h"
#include "services/sdk/IAttributionSdk.h"

namespace Drovik {
namespace {

void TrimAll(AdsPlatformConfig& config) {
    ApplovinModule::Trim(config.appID);
    ApplovinModule::Trim(config.interstitialID);
    ApplovinModule::Trim(config.bannerID);
    ApplovinModule::Trim(config.rewardID);
}

// True for empty text as well, since all_of holds on an empty range. The unsigned char matters:
// isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Both positions share one unit id; the position counts only when the banner is created.
bool IsBanner(AdsEnum kind) { return kind == AdsEnum::BANNER_TOP || kind == AdsEnum::BANNER_BOTTOM; }

}  // namespace

ApplovinModule::ApplovinModule(std::shared_ptr<IMediationSdk> sdk, std::shared_ptr<IAttributionSdk> attribution,
                               bool isAndroid, bool verboseLogging)
    : m_Sdk(std::move(sdk)), m_Attribution(std::move(attribution)), m_IsAndroid(isAndroid),
      m_VerboseLogging(verboseLogging) {}

// Skips empty ids and repeats, so two kinds configured with the same unit put it in the list once.
void ApplovinModule::AddUnit(const std::string& unit) {
    if (unit.empty() || std::find(m_ListAdsUnit.begin(), m_ListAdsUnit.end(), unit) != m_ListAdsUnit.end()) return;
    m_ListAdsUnit.push_back(unit);
}

// Cuts the end first, then erases the front in one step: " ab \n" becomes " ab", then "ab". Text
// of blanks alone ends up empty, which the later empty-id checks rely on.
void ApplovinModule::Trim(std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
    text.erase(0, start);
}

// The module must already be owned by a shared pointer here: otherwise weak_from_this gives an
// empty pointer and the handlers that lock it do nothing.
void ApplovinModule::Init(const std::vector<AdsConfigWithName>& listHackConfig, const AdsConfig& adsConfig,
                          const AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback, PushEventAction pushEvent) {
    AdsPlatformConfig config = adsConfig.ForPlatform(m_IsAndroid);
    // Trimmed before the ids are listed, stored and sent, because OnRevenuePaid later matches
    // units by exact equality.
    TrimAll(config);
    // The SDK key is a deployment secret: only its last four characters reach the log.
    engine::Log::Warning("Applovin sdk key: " + SecretText::LastFour(config.appID));
    engine::Log::Warning("Applovin inter id: " + config.interstitialID);
    engine::Log::Warning("Applovin banner id: " + config.bannerID);
    engine::Log::Warning("Applovin reward id: " + config.rewardID);
    // Alternate unit sets act only off Android, and those are not built: the main units serve.
    if (!m_IsAndroid && !listHackConfig.empty())
        engine::Log::Warning("Applovin: alternate unit sets are not served; the main units are used");
    AddUnit(config.bannerID);
    AddUnit(config.interstitialID);
    AddUnit(config.rewardID);
    pushEventAction = std::move(pushEvent);
    m_amazonConfig = amazonConfig.android;
    if (!m_IsAndroid) m_amazonConfig = amazonConfig.ios;
    TrimAll(m_amazonConfig);
    // The bidding network has no service here: with an app id its bids are logged as skipped.
    if (!IsBlank(m_amazonConfig.appID)) engine::Log::Warning("Amazon: no bidding service; loads go to mediation only");
    m_Config = config;
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
    m_AfterInitCallback = std::move(afterInitCallback);
    // Returning here leaves m_IsInit false, and that flag is what Load, Show and IsLoaded test.
    if (IsBlank(config.appID)) {
        engine::Log::Error("Applovin: no SDK key; advertisements stay off");
        return;
    }

    // The service keeps the handlers and this module keeps the service, so a strong pointer in
    // them would form a cycle that is not freed.
    std::weak_ptr<ApplovinModule> weak = weak_from_this();
    // Wraps a member function as a handler of whatever signature the service expects. The lock
    // keeps the module alive during the call, and an event that arrives after its end is dropped.
    auto with = [weak](auto call) {
        return [weak, call](auto&&... args) {
            if (auto self = weak.lock()) ((*self).*call)(args...);
        };
    };
    IMediationSdk::Handlers handlers;
    handlers.onInitialized = with(&ApplovinModule::OnInitialized);
    handlers.onLoaded = with(&ApplovinModule::OnLoaded);
    handlers.onLoadFailed = with(&ApplovinModule::OnLoadFailed);
    handlers.onDisplayFailed = with(&ApplovinModule::OnDisplayFailed);
    handlers.onHidden = with(&ApplovinModule::OnHidden);
    handlers.onClicked = [](AdsEnum kind, const std::string& unit) {
        if (IsBanner(kind)) AdsStateData::DebugLog("BannerAd_OnAdClicked " + unit);
    };
    handlers.onRewardReceived = with(&ApplovinModule::OnRewardReceived);
    // The service may pay on its own thread: the bookkeeping and the pushes run on the main one.
    handlers.onRevenuePaid = [weak](AdsEnum kind, const IMediationSdk::AdImpression& impression) {
        AdsStateData::SafeInvoke([weak, kind, impression] {
            if (auto self = weak.lock()) self->OnRevenuePaid(kind, impression);
        });
    };
    m_Sdk->SetHandlers(std::move(handlers));
    m_Sdk->SetSdkKey(config.appID);
    if (m_VerboseLogging) m_Sdk->SetVerboseLogging(true);
    engine::Log::Warning("Enable ads units: " + NumberFormatter::JsonSerialize(m_ListAdsUnit));
    m_Sdk->Initialize(m_ListAdsUnit);
    // A service that was already up may not report its start again, so the start is completed by
    // hand. If the handler did run inside Initialize, m_IsInit is set and this is skipped.
    if (m_Sdk->IsInitialized() && !m_IsInit) OnInitialized({m_CountryCode});
}

// The first report wins. The flag and the consent are set before the callback, so a callback that
// loads an advertisement at once is not refused and the service already knows the player's choice.
void ApplovinModule::OnInitialized(const IMediationSdk::SdkConfiguration& configuration) {
    if (m_IsInit) return;
    m_IsInit = true;
    m_CountryCode = configuration.countryCode;
    m_Sdk->SetHasUserConsent(m_IsAcceptConsent);
    if (m_AfterInitCallback) m_AfterInitCallback(true);
}

// Null for kinds without load and show state, banners among them; the event handlers use that to
// log or return early.
AdsStateData* ApplovinModule::State(AdsEnum kind) {
    if (kind == AdsEnum::INTERSTITIAL) return &m_FullAdsState;
    if (kind == AdsEnum::REWARD) return &m_RewardAdsState;
    return nullptr;
}

std::string ApplovinModule::GetInfo(AdsEnum type) {
    if (IsBanner(type)) return m_Config.bannerID;
    if (type == AdsEnum::INTERSTITIAL) return m_Config.interstitialID;
    if (type == AdsEnum::REWARD) return m_Config.rewardID;
    return "ApplovinModule";
}

// Banners count as loaded once the service is up. The other two need both a ready advertisement
// and a reachable network, so a ready one still gives false while offline.
bool ApplovinModule::IsLoaded(AdsEnum type) {
    if (!m_IsInit) return false;
    if (IsBanner(type)) return true;
    if (type == AdsEnum::INTERSTITIAL) return m_Sdk->IsInterstitialReady(m_Config.interstitialID) && m_Sdk->IsReachable();
    if (type == AdsEnum::REWARD) return m_Sdk->IsRewardedReady(m_Config.rewardID) && m_Sdk->IsReachable();
    return false;
}

// A banner is answered DONE as soon as its creation is asked for, without waiting for its content.
// Interstitials and rewarded advertisements are normally answered later, by OnLoaded or
// OnLoadFailed.
void ApplovinModule::Load(AdsEnum type, Callback loadCallback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(type)) {
        if (m_Config.bannerID.empty()) {
            AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL_NO_ID);
            return;
        }
        m_Sdk->CreateBanner(m_Config.bannerID, type == AdsEnum::BANNER_TOP);
        AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::DONE);
    } else if (type == AdsEnum::INTERSTITIAL) {
        LoadInterstitial(std::move(loadCallback));
    } else if (type == AdsEnum::REWARD) {
        LoadReward(std::move(loadCallback));
    }
}

// Only the latest callback is kept: a call during a running load starts no second request but
// takes over that load's answer. A ready interstitial is answered DONE here, since no load event
// will follow.
void ApplovinModule::LoadInterstitial(Callback loadCallback) {
    if (m_Config.interstitialID.empty()) {
        AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL_NO_ID);
        return;
    }
    m_FullAdsState.onLoad = std::move(loadCallback);
    if (m_FullAdsState.isLoading) return;
    if (m_Sdk->IsInterstitialReady(m_Config.interstitialID)) {
        m_FullAdsState.onLoad = AdsStateData::SafeInvoke(m_FullAdsState.onLoad, AdsEventArgs::DONE);
        return;
    }
    // Set before the service is asked: a result reported from inside the call would otherwise be
    // overwritten and the kind would look busy.
    m_FullAdsState.isLoading = true;
    m_FullAdsState.isLoaded = m_FullAdsState.isWaitToShow = false;
    m_Sdk->LoadInterstitial(m_Config.interstitialID);
}

// Works like LoadInterstitial except when an advertisement is ready: then the callback stays
// parked without an answer, so callers should test IsLoaded instead of waiting for DONE.
void ApplovinModule::LoadReward(Callback loadCallback) {
    if (m_Config.rewardID.empty()) {
        AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL_NO_ID);
        return;
    }
    m_RewardAdsState.onLoad = std::move(loadCallback);
    // A rewarded advertisement that is ready reports nothing.
    if (m_RewardAdsState.isLoading || m_Sdk->IsRewardedReady(m_Config.rewardID)) return;
    m_RewardAdsState.isLoading = true;
    m_RewardAdsState.isLoaded = m_RewardAdsState.isWaitToShow = false;
    m_Sdk->LoadRewarded(m_Config.rewardID);
}

// An accepted show is answered by a later event: OnHidden gives DONE for an interstitial,
// OnRewardReceived gives DONE_NO_SKIP for a rewarded one, and OnDisplayFailed gives FAIL for
// either. The two refusals differ too: FAIL for an interstitial, which must also be reachable, and
// FAIL_NOT_LOADED for a rewarded one, which must only be ready.
void ApplovinModule::Show(AdsEnum type, Callback showCallback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(showCallback, AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(type)) {
        m_Sdk->ShowBanner(m_Config.bannerID);
        AdsStateData::SafeInvoke(showCallback, AdsEventArgs::DONE);
    } else if (type == AdsEnum::INTERSTITIAL) {
        // Stays set when the show is refused below; the next LoadInterstitial that really asks the
        // service clears it.
        m_FullAdsState.isWaitToShow = true;
        if (!IsLoaded(AdsEnum::INTERSTITIAL)) {
            AdsStateData::SafeInvoke(showCallback, AdsEventArgs::FAIL);
            return;
        }
        // Parked before the service call, so a failure reported from inside it finds the callback.
        m_FullAdsState.onShow = std::move(showCallback);
        m_Sdk->ShowInterstitial(m_Config.interstitialID);
    } else if (type == AdsEnum::REWARD) {
        if (!m_Sdk->IsRewardedReady(m_Config.rewardID)) {
            AdsStateData::SafeInvoke(showCallback, AdsEventArgs::FAIL_NOT_LOADED);
            return;
        }
        m_RewardAdsState.onShow = std::move(showCallback);
        m_Sdk->ShowRewarded(m_Config.rewardID);
    }
}

void ApplovinModule::Hide(AdsEnum type) {
    if (m_IsInit && IsBanner(type)) m_Sdk->HideBanner(m_Config.bannerID);
}

// Converts density-independent units to pixels. Android's baseline is 160 dpi, so a height of 50
// at 480 dpi gives 50 * 3 = 150.
float ApplovinModule::GetBannerHeight() {
    const float height = m_Sdk->AdaptiveBannerHeight();
    const float density = m_IsAndroid ? engine::Screen::Current().dpi / 160 : m_Sdk->ScreenDensity();
    engine::Log::Info("GetAdaptiveBannerHeight: " + std::to_string(height));
    engine::Log::Info("GetScreenDensity: " + std::to_string(density));
    return height * density;
}

void ApplovinModule::OnLoaded(AdsEnum kind, const std::string& unit) {
    AdsStateData* state = State(kind);
    if (!state) {
        AdsStateData::DebugLog("BannerAd_OnAdLoaded " + unit);
        return;
    }
    AdsStateData::DebugLog(kind == AdsEnum::INTERSTITIAL ? "InterstitialAd_OnAdLoaded" : "RewardedAdsView_OnAdLoaded");
    state->isLoading = false;
    state->isLoaded = true;
    state->onLoad = AdsStateData::SafeInvoke(state->onLoad, AdsEventArgs::DONE);
}

// The caller hears FAIL at the first failure; the reloads run with an empty callback, so their
// outcome is not reported to that caller.
void ApplovinModule::OnLoadFailed(AdsEnum kind, const std::string& unit, int errorCode) {
    AdsStateData* state = State(kind);
    if (!state) {
        AdsStateData::DebugLog("BannerAd_OnAdFailedToLoad:" + std::to_string(errorCode) + " " + unit);
        return;
    }
    const bool isFull = kind == AdsEnum::INTERSTITIAL;
    AdsStateData::DebugLog(std::string(isFull ? "InterstitialAd_OnAdFailedToLoad : " : "RewardedAdsView_OnAdFailedToLoad : ") +
                           std::to_string(errorCode));
    // Must be cleared before the reload below, as a load still marked as running makes Load return
    // without asking the service.
    state->isLoading = state->isLoaded = false;
    state->onLoad = AdsStateData::SafeInvoke(state->onLoad, AdsEventArgs::FAIL);
    // Counted per kind, and a successful load does not reset it. With MAX_RELOADS at 3, the first
    // three failures each reload and the fourth stops here.
    int& reloads = isFull ? m_LoadFullAdCount : m_LoadRewardCount;
    if (reloads >= MAX_RELOADS) return;
    ++reloads;
    engine::Log::Info(std::string(isFull ? "Reload full ad after failed to load:" : "Reload reward after failed to load:") +
                      std::to_string(reloads));
    Load(kind, {});
}

void ApplovinModule::OnDisplayFailed(AdsEnum kind, const std::string&, int errorCode) {
    AdsStateData* state = State(kind);
    if (!state) return;
    const bool isFull = kind == AdsEnum::INTERSTITIAL;
    AdsStateData::DebugLog(std::string(isFull ? "InterstitialAd_OnAdFailedToDisplay : " : "RewardedAdsView_OnAdFailedToDisplay : ") +
                           std::to_string(errorCode));
    // The failure goes out before onRewardClosed, so a listener has the result by the time it
    // learns that the show is over.
    state->onShow = AdsStateData::SafeInvoke(state->onShow, AdsEventArgs::FAIL);
    state->isLoading = state->isLoaded = false;
    if (!isFull) AdsStateData::SafeInvoke(onRewardClosed);
    // Only interstitials are loaded again here; after a rewarded failure the next load is up to
    // the caller.
    if (isFull && m_IsAutoReload) Load(kind, {});
}

void ApplovinModule::OnHidden(AdsEnum kind, const std::string&) {
    AdsStateData* state = State(kind);
    if (!state) return;
    const bool isFull = kind == AdsEnum::INTERSTITIAL;
    AdsStateData::DebugLog(isFull ? "InterstitialAd_OnAdHidden" : "RewardedAdsView_OnAdHidden");
    state->isLoading = state->isLoaded = false;
    // A rewarded advertisement answered when its reward came, or never: closed early. Its
    // pending result stays, as a late reward still pays.
    if (isFull) state->onShow = AdsStateData::SafeInvoke(state->onShow, AdsEventArgs::DONE);
    else AdsStateData::SafeInvoke(onRewardClosed);
    // Loads the next advertisement for both kinds. LoadReward touches only onLoad, so a pending
    // onShow survives for a late reward.
    if (m_IsAutoReload) Load(kind, {});
}

// May come before or after OnHidden; either way the answer goes to the callback parked by the last
// rewarded show.
void ApplovinModule::OnRewardReceived(const std::string&) {
    AdsStateData::DebugLog("RewardedAdsView_OnAdRewarded");
    m_RewardAdsState.onShow = AdsStateData::SafeInvoke(m_RewardAdsState.onShow, AdsEventArgs::DONE_NO_SKIP);
}

// Books one impression by its unit id and ignores the kind the service passes. An impression of
// the reward unit becomes "rev_reward_ad" and REWARD; an unknown unit stays "rev" and counts as
// BANNER_BOTTOM. If two kinds share an id, the first match wins: banner, then interstitial, then
// reward.
void ApplovinModule::OnRevenuePaid(AdsEnum, const IMediationSdk::AdImpression& impression) {
    const std::string& unit = impression.adUnitIdentifier;
    engine::Log::Warning("Ads Revenue Event:");
    engine::Log::Warning("rev:" + std::to_string(impression.revenue));
    engine::Log::Warning("country code:" + m_CountryCode);
    engine::Log::Warning("network name:" + impression.networkName);
    engine::Log::Warning("ad unit identifier:" + unit);
    engine::Log::Warning("placement:" + impression.placement);
    std::string eventName = "rev";
    AdsEnum kind = AdsEnum::BANNER_BOTTOM;
    // The empty test keeps an impression without a unit from matching a kind whose id is not
    // configured.
    if (!unit.empty() && unit == m_Config.bannerID) {
        eventName = "rev_banner_ad";
    } else if (!unit.empty() && unit == m_Config.interstitialID) {
        eventName = "rev_full_ad";
        kind = AdsEnum::INTERSTITIAL;
    } else if (!unit.empty() && unit == m_Config.rewardID) {
        eventName = "rev_reward_ad";
        kind = AdsEnum::REWARD;
    }
    // Narrowed for the callbacks' float parameter; the event parameters and the attribution call
    // keep the service's own value.
    const float revenue = static_cast<float>(impression.revenue);
    if (onAdRevenueAction) onAdRevenueAction(kind, revenue);
    // One impression is pushed under three names, each with the full revenue: an impression of
    // 0.01 sends 0.01 three times. Totals must therefore be taken from one name, not summed across
    // them.
    if (pushEventAction) {
        AnalyticEvent::Params own;
        own["revenue"] = impression.revenue;
        own["ad_unit_id"] = unit;
        own["network_name"] = impression.networkName;
        pushEventAction(eventName, revenue, own);
        AnalyticEvent::Params all;
        all["ad_type"] = eventName;
        all["network_name"] = impression.networkName;
        pushEventAction("rev_all_ad", revenue, all);
        AnalyticEvent::Params shown;
        shown["ad_platform"] = std::string(AD_PLATFORM);
        shown["ad_source"] = impression.networkName;
        shown["ad_unit_name"] = unit;
        shown["ad_format"] = impression.adFormat;
        shown["value"] = impression.revenue;
        shown["currency"] = std::string("USD");
        pushEventAction("ad_impression", revenue, shown);
    }
    if (m_Attribution)
        m_Attribution->TrackAdRevenue(ATTRIBUTION_SOURCE, impression.revenue, "USD", impression.networkName, unit,
                                      impression.placement);
    engine::Log::Warning("Adjust ad revenue: " + std::to_string(impression.revenue) + " USD " + impression.networkName +
                         " " + unit);
}

}  // namespace Drovik

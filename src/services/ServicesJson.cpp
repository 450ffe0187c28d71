// The JSON forms of the services folder's records: members in written order.

#include "core/JsonFields.h"
#include "services/ABTestConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/AdsConfig.h"
#include "services/AdsPlatformConfig.h"
#include "services/AmazonConfig.h"
#include "services/AnalyticDataParam.h"
#include "services/AnalyticSaveData.h"
#include "services/DailyMissionConfig.h"
#include "services/EcpmAdConfig.h"
#include "services/MissionData.h"
#include "services/NotificationData.h"
#include "services/PlatformParam.h"
#include "services/PlatformServicesConfig.h"
#include "services/RemoteConfigData.h"
#include "services/RevMilestone.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesDeployment.h"
#include "services/StoreCatalogue.h"

namespace Drovik {

// Ties each record type to the members its JSON text carries, so code such as
// ServicesDeployment::Load can turn text into a filled object. A list is separate from the class
// it describes: a member added to a class must be added here too, or it stays out of the JSON.
// Nested records such as PlatformServicesConfig::Consent have their own lists. ServicesConfig's
// list leaves out adjustConfig, which ServicesDeployment::ApplyTo fills. Range entries precede the
// same type's list and give lowest and highest values: in ServiceData "*" sets 0 to COUNT_MAX,
// while timeCheckType has 0 to 2.
DROVIK_JSON_DEFINE(ABTestConfig, KeyName, IsActive, IsOnlyNewInstall, IsOverride, ListEventsAB,
                   ListRandomRatio, DefaultValue, IsForceValue, ForceValue, platform, customResultAction,
                   customUpdateAction, isSemiOverride, percentOverride)
DROVIK_JSON_DEFINE(AdjustAnalyticEventConfig, configUrl, listData)
DROVIK_JSON_DEFINE(AdjustAnalyticEventConfig::Param, gameEvent, param)
DROVIK_JSON_DEFINE(AdjustAnalyticEventConfig::PlatformConfigUrl, defaultEventUrl, appVersion,
                   marketingEventUrl)
DROVIK_JSON_DEFINE(AdsConfig, android, ios)
DROVIK_JSON_DEFINE(AdsConfigWithName, name, adsConfig)
DROVIK_JSON_DEFINE(AdsPlatformConfig, appID, interstitialID, bannerID, rewardID)
DROVIK_JSON_DEFINE(AmazonConfig, android, ios)
DROVIK_JSON_DEFINE(AnalyticDataParam, eventName, listType)
DROVIK_JSON_DEFINE(AnalyticSaveData, listParam)
DROVIK_JSON_DEFINE(DailyMissionConfig, KeyName, ConditionValue, IsCanSkip, RewardEarn, SkipCost)
DROVIK_JSON_DEFINE(EcpmAdConfig, Config, Ecpm)
DROVIK_JSON_DEFINE(IapConfig, androidKey, isAndroidStaticTest, androidStaticTestKey, products)
DROVIK_JSON_DEFINE(IapProduct, Id, Type, AndroidId, IosId)
DROVIK_JSON_RANGES(MissionData, {"Value", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(MissionData, KeyName, Value, IsClaimed, IsDone)
DROVIK_JSON_DEFINE(MissionDataMap, missions)
DROVIK_JSON_DEFINE(NotificationData, listMgs, listInfo)
DROVIK_JSON_DEFINE(NotificationData::NotificationInfo, message, time, timeType)
DROVIK_JSON_DEFINE(PlatformParam, adjustEventId, isPushEventFirebase, isAdjustRev, isUnique)
DROVIK_JSON_DEFINE(PlatformServicesConfig, platform, reachable, analytics, social, review, mediation,
                   attributionSdkVersion, hasAdvertisingId, store, consent, notificationPermission)
DROVIK_JSON_DEFINE(PlatformServicesConfig::Consent, region, delay, form, formError, answer)
DROVIK_JSON_DEFINE(PlatformServicesConfig::Mediation, initDelay, initFails, loadDelay, fill,
                   interstitialSeconds, rewardSeconds, rewardCompletes, displayFails, revenueBanner,
                   revenueInterstitial, revenueReward, bannerHeight, countryCode)
DROVIK_JSON_DEFINE(PlatformServicesConfig::Start, delay, fails)
DROVIK_JSON_DEFINE(PlatformServicesConfig::Store, initDelay, initFails, purchaseDelay, nextPurchase, restoreReceipts)
DROVIK_JSON_DEFINE(RemoteConfigData, keyName, remoteKeyAndroid, remoteKeyIOS, testValue)
DROVIK_JSON_DEFINE(RevMilestone, step, value, eventName)
DROVIK_JSON_RANGES(ServiceData, {"*", 0, JsonFields::COUNT_MAX}, {"timeCheckType", 0, 2})
DROVIK_JSON_DEFINE(ServiceData, isNoAds, isNoAdsReward, isInterFallbackForReward, timeCheckType, revTotalAd,
                   revInterAd, dictMilestoneInter, revRewardAd, dictMilestoneReward, revBannerAd,
                   dictMilestoneBanner, revInterNReward, dictMilestoneRewardNInter, lastRevFBPurchase,
                   dictMilestoneCentRev, ListRevMilestones)
DROVIK_JSON_DEFINE(ServicesConfig, isVersionByPlatform, platform, versionAndroid, versionIOS, abTestConfigs,
                   IsNoAds, IsEditorAdsLoaded, EcpmAds, ApplovinConfig, listApplovinHackConfig, AmazonConfig, IapConfig,
                   adjustEventConfig, remoteCustomEventFirebase, remoteConfigs, dailyMissionConfigs, emailSupport,
                   privacyPolicy, firebaseSDKVersion)
DROVIK_JSON_DEFINE(ServicesConfig::PlatformConfig, androidID, iosID)
DROVIK_JSON_DEFINE(ServicesConfig::VersionConfig, version, abTest)
DROVIK_JSON_DEFINE(StoreCatalogue, products)
DROVIK_JSON_DEFINE(StoreCatalogueItem, id, type, priceTier, price)
DROVIK_JSON_DEFINE(ServicesDeployment, mediationSdkKey, attributionAppTokenAndroid, attributionAppTokenIos,
                   biddingAppId, ipLocationHost)

}  // namespace Drovik

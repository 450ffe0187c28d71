/*
 * Puts several advertisement services behind one interface and chooses among them by expected
 * revenue. For a kind switched on with SetUseEcpm, Load starts a coroutine that alternates
 * LoadStep with a wait, and Show picks among whatever has loaded by then; other kinds pass
 * straight to the default service. The kinds share one load routine and one loading flag, so a new
 * eCPM load ends the one before it, even for another kind.
 */
#include "services/EcpmAdsModule.h"

#include <optional>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitRealtime.h"

namespace Drovik {
namespace {
const char* KindName(AdsEnum kind) {
    switch (kind) {
        case AdsEnum::BANNER_TOP: return "BANNER_TOP";
        case AdsEnum::BANNER_BOTTOM: return "BANNER_BOTTOM";
        case AdsEnum::INTERSTITIAL: return "INTERSTITIAL";
        case AdsEnum::REWARD: return "REWARD";
    }
    return "";
}

// `step` answers the index to go on from after the wait, or none when the routine ends.
engine::Routine LoadRoutine(std::shared_ptr<EcpmAdsModule*> self,
                            std::function<std::optional<size_t>(EcpmAdsModule&, size_t)> step) {
    size_t i = 0;
    // The module's destructor nulls the shared pointer, so it is tested again after each wait,
    // before the module is touched.
    while (*self) {
        std::optional<size_t> next = step(**self, i);
        if (!next) co_return;
        i = *next;
        co_await engine::WaitRealtime(EcpmAdsModule::LOAD_WAIT_SECONDS);
    }
}
}  // namespace

EcpmAdsModule::EcpmAdsModule(engine::Component* runner, std::shared_ptr<IAdsService> defaultAds,
                             std::vector<std::shared_ptr<IAdsService>> listEcpmAds)
    : m_ListEcpmAds(std::move(listEcpmAds)),
      m_DefaultAds(std::move(defaultAds)),
      m_LoadRunner(runner),
      m_Self(std::make_shared<EcpmAdsModule*>(this)) {}

EcpmAdsModule::~EcpmAdsModule() {
    *m_Self = nullptr;
    engine::StopRoutine(m_LoadRoutine);
}

bool EcpmAdsModule::IsUseEcpm(AdsEnum kind) const {
    auto it = m_IsUseEcpm.find(kind);
    return it != m_IsUseEcpm.end() && it->second;
}

void EcpmAdsModule::SetOnClick(AdsEnum type, std::function<void()> action) {
    if (IsUseEcpm(type))
        for (auto& ads : m_ListEcpmAds) ads->SetOnClick(type, action);
    // The action is moved only here, after the listed services have been given their copies.
    m_DefaultAds->SetOnClick(type, std::move(action));
}

void EcpmAdsModule::Hide(AdsEnum type) {
    if (IsUseEcpm(type))
        for (auto& ads : m_ListEcpmAds) ads->Hide(type);
    m_DefaultAds->Hide(type);
}

bool EcpmAdsModule::IsLoaded(AdsEnum type) {
    if (IsUseEcpm(type))
        for (auto& ads : m_ListEcpmAds)
            if (ads->IsLoaded(type)) return true;
    return m_DefaultAds->IsLoaded(type);
}

void EcpmAdsModule::Load(AdsEnum type, Callback callback) {
    if (!IsUseEcpm(type)) {
        m_DefaultAds->Load(type, std::move(callback));
        return;
    }
    engine::StopRoutine(m_LoadRoutine);
    m_IsLoading = false;
    engine::Component* runner = m_LoadRunner.get();
    if (!runner) return;
    // Set before the routine starts: its first step may run inside StartRoutine and clear the
    // flag, and setting it afterwards would leave it stuck at true.
    m_IsLoading = true;
    m_LoadRoutine = engine::StartRoutine(
        runner, LoadRoutine(m_Self, [type](EcpmAdsModule& module, size_t i) {
            std::optional<size_t> next = module.LoadStep(type, i);
            if (!next) module.m_IsLoading = false;
            return next;
        }));
    if (!m_LoadRoutine) m_IsLoading = false;
}

// With services A and B, the step at 0 loads A and answers 1. After the wait, the step at 1 ends
// the routine if A has loaded; otherwise it loads B and answers 2. The step at 2 is past the end
// of the list and finishes.
std::optional<size_t> EcpmAdsModule::LoadStep(AdsEnum kind, size_t i) {
    for (; i < m_ListEcpmAds.size(); ++i) {
        IAdsService& ads = *m_ListEcpmAds[i];
        if (ads.GetInfo(kind).empty()) continue;  // no unit for the kind
        // Ends the whole pass and not just this service's turn, which suits a list ordered from
        // highest to lowest eCPM. On equal eCPM the listed service is still asked.
        if (m_DefaultAds->IsLoaded(kind) && m_DefaultAds->GetEcpm(kind) > ads.GetEcpm(kind)) {
            engine::Log::Info(std::string(KindName(kind)) + " Already Loaded default ads better ecpm: " +
                              std::to_string(m_DefaultAds->GetEcpm(kind)));
            return std::nullopt;
        }
        // The range includes `i` itself, so a service that already holds an advertisement is not
        // asked for another.
        for (size_t j = 0; j <= i; ++j) {
            IAdsService& earlier = *m_ListEcpmAds[j];
            if (earlier.GetInfo(kind).empty() || !earlier.IsLoaded(kind)) continue;
            engine::Log::Info(std::string(KindName(kind)) + " Already Loaded ads ecpm: " +
                              std::to_string(earlier.GetEcpm(kind)));
            return std::nullopt;
        }
        engine::Log::Info(std::string(KindName(kind)) + " Load ads ecpm:" + std::to_string(ads.GetEcpm(kind)));
        // No callback is passed; the next step learns the outcome by asking IsLoaded.
        ads.Load(kind, {});
        return i + 1;
    }
    return std::nullopt;
}

void EcpmAdsModule::Show(AdsEnum type, Callback callback) {
    if (!IsUseEcpm(type)) {
        m_DefaultAds->Show(type, std::move(callback));
        return;
    }
    IAdsService* chosen = m_DefaultAds.get();
    // First find something loaded, then improve on it. Without this pass an unloaded default with
    // a high eCPM would beat loaded services. If the default (5) is not loaded and listed ones at
    // 2 and 3 are, this picks 2 and the next loop moves to 3. With nothing loaded, the default
    // still receives the call and its callback.
    if (!chosen->IsLoaded(type))
        for (auto& ads : m_ListEcpmAds)
            if (ads->IsLoaded(type)) {
                chosen = ads.get();
                break;
            }
    for (auto& ads : m_ListEcpmAds)
        if (ads->GetEcpm(type) > chosen->GetEcpm(type) && ads->IsLoaded(type)) chosen = ads.get();
    engine::Log::Info(std::string(KindName(type)) + " Show Best Ecpm: " + std::to_string(chosen->GetEcpm(type)));
    chosen->Show(type, std::move(callback));
}

}  // namespace Drovik

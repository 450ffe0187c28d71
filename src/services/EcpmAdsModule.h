#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "services/IAdsService.h"

namespace engine {
class Component;
}

namespace Drovik {

/// An advertisement service in front of a default one and further ones: for each kind switched
/// to eCPM it loads the further services one after another until one has an advertisement, and
/// shows whichever loaded one pays most. Kinds not switched on go straight to the default.
/// Nothing in the game builds one.
class EcpmAdsModule : public IAdsService {
public:
    /// Real seconds a listed service is given to load before the next one is asked.
    static constexpr float LOAD_WAIT_SECONDS = 2.5f;

    /// `runner` hosts the load routine; the services are shared with whoever made them.
    EcpmAdsModule(engine::Component* runner, std::shared_ptr<IAdsService> defaultAds,
                  std::vector<std::shared_ptr<IAdsService>> listEcpmAds);
    ~EcpmAdsModule() override;
    EcpmAdsModule(const EcpmAdsModule&) = delete;
    EcpmAdsModule& operator=(const EcpmAdsModule&) = delete;

    void SetUseEcpm(AdsEnum kind, bool isUseEcpm) { m_IsUseEcpm[kind] = isUseEcpm; }
    bool IsUseEcpm(AdsEnum kind) const;

    std::string GetInfo(AdsEnum type) override { return m_DefaultAds->GetInfo(type); }
    bool IsAcceptGDPR() override { return m_DefaultAds->IsAcceptGDPR(); }
    /// For an eCPM kind, starts the load routine afresh; `callback` is then not called.
    void Load(AdsEnum type, Callback callback) override;
    /// For an eCPM kind, shows the loaded advertisement that pays most.
    void Show(AdsEnum type, Callback callback) override;
    void SetOnClick(AdsEnum type, std::function<void()> action) override;
    bool IsLoaded(AdsEnum type) override;
    void Hide(AdsEnum type) override;
    double GetEcpm(AdsEnum type) override { return m_DefaultAds->GetEcpm(type); }
    float GetBannerHeight() override { return m_DefaultAds->GetBannerHeight(); }

    bool isLoading() const { return m_IsLoading; }

private:
    /// One step of the load routine from index `i`: the index to go on from after the wait,
    /// or none when the routine ends here.
    std::optional<size_t> LoadStep(AdsEnum kind, size_t i);

    std::vector<std::shared_ptr<IAdsService>> m_ListEcpmAds;
    std::shared_ptr<IAdsService> m_DefaultAds;
    engine::Ref<engine::Component> m_LoadRunner;
    engine::RoutineHandle m_LoadRoutine;
    bool m_IsLoading = false;
    std::map<AdsEnum, bool> m_IsUseEcpm;
    // Lets the routine tell whether the module that started it is still alive.
    std::shared_ptr<EcpmAdsModule*> m_Self;
};

}  // namespace Drovik

#pragma once
#include <cstdint>

#include "services/IAdsService.h"

namespace Drovik {

/// The placeholder advertisement service, in place until the mediation module is ready. Every
/// show "plays" at once and its result comes at the next dispatcher pump: `DONE_NO_SKIP`,
/// whatever the kind and the loaded flag.
class AdsMock : public IAdsService {
public:
    /// `isTestLoaded`: what `IsLoaded` and `Load` report.
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) override { return "AdsMock"; }
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum type, Callback callback) override;
    void Show(AdsEnum type, Callback callback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override;

    /// Shows so far, of every kind.
    int32_t showCount() const { return m_ShowCount; }

private:
    bool m_IsTestLoaded;
    int32_t m_ShowCount = 0;
};

}  // namespace Drovik

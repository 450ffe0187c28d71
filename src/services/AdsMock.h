#pragma once
#include <cstdint>

#include "services/IAdsService.h"

namespace Drovik {

/// The placeholder advertisement service. Every show "plays" at once and its result comes back
/// inside the call: rewarded (`DONE_NO_SKIP`) or closed before the end (`DONE_SKIP`), as
/// `isRewarded` says, whatever the kind and the loaded flag.
class AdsMock : public IAdsService {
public:
    /// `isTestLoaded`: what `IsLoaded` and `Load` report.
    explicit AdsMock(bool isTestLoaded, bool isRewarded_ = true)
        : isRewarded(isRewarded_), m_IsTestLoaded(isTestLoaded) {}

    void Load(AdsEnum type, Callback callback) override;
    void Show(AdsEnum type, Callback callback) override;
    bool IsLoaded(AdsEnum) override { return m_IsTestLoaded; }

    /// How a show ends: true rewarded, false closed.
    bool isRewarded;
    /// Shows so far, of every kind.
    int32_t showCount() const { return m_ShowCount; }

private:
    bool m_IsTestLoaded;
    int32_t m_ShowCount = 0;
};

}  // namespace Drovik

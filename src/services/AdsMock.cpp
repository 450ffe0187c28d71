/*
 * Answers load and show requests without a real advertisement, passing each result through
 * AdsStateData::SafeInvoke instead of calling back directly.
 */
#include "services/AdsMock.h"

#include "engine/Screen.h"
#include "services/AdsStateData.h"

namespace Drovik {

void AdsMock::Load(AdsEnum, Callback callback) {
    AdsStateData::SafeInvoke(callback, m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, Callback callback) {
    ++m_ShowCount;
    AdsStateData::SafeInvoke(callback, AdsEventArgs::DONE_NO_SKIP);
}

// Scales 50 units from a 160 dpi base to pixels: 320 dpi gives 100.
float AdsMock::GetBannerHeight() { return engine::Screen::Current().dpi / 160 * 50; }

}  // namespace Drovik

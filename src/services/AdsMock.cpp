#include "services/AdsMock.h"

namespace Drovik {

void AdsMock::Load(AdsEnum, Callback callback) {
    if (callback) callback(m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, Callback callback) {
    ++m_ShowCount;
    if (callback) callback(isRewarded ? AdsEventArgs::DONE_NO_SKIP : AdsEventArgs::DONE_SKIP);
}

}  // namespace Drovik

#include "services/ConsentController.h"

namespace Drovik {

void ConsentController::StartGetConsent(std::shared_ptr<ServicesConfig> /*config*/, std::function<void()> onGetDone) {
    // Without a consent service nothing answers yet, so the scene keeps waiting.
    m_OnGetDone = std::move(onGetDone);
}

}  // namespace Drovik

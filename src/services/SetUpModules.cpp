// The two SDK set-up modules: each records how its start ended before the caller hears it.
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"

namespace Drovik {

void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
    auto state = m_State;
    if (!m_Sdk) {
        *state = State::Failed;
        if (callback) callback(false);
        return;
    }
    m_Sdk->Initialize([state, callback = std::move(callback)](bool ok) {
        *state = ok ? State::Ready : State::Failed;
        if (callback) callback(ok);
    });
}

void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
    auto failed = m_Failed;
    if (!m_Sdk) {
        *failed = true;
        if (callback) callback(false);
        return;
    }
    m_Sdk->Initialize([failed, callback = std::move(callback)](bool ok) {
        *failed = !ok;
        if (callback) callback(ok);
    });
}

}  // namespace Drovik

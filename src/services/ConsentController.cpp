/*
 * Takes the consent canvas from spinner to panel to hand-over. StartGetConsent stores the
 * completion callback, picks a consent service if none is set yet and asks it for the player's
 * state. A positive answer goes straight to AcceptConsent; a negative one opens the panel, whose
 * accept button ends in AcceptConsent too. The stored callback also serves as the gate's state:
 * while it is set, Update pumps the dispatcher, and taking it out ends the wait.
 */
#include "services/ConsentController.h"

#include <utility>

#include "core/Controllers.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/ApplovinConsentModule.h"
#include "services/ConsentMock.h"
#include "services/MainThreadDispatcher.h"
#include "services/ServicesController.h"
#include "services/SimulatedMediation.h"

namespace Drovik {

void ConsentController::SetNodeActive(const engine::Ref<engine::Node>& target, bool isActive) {
    if (engine::Node* n = target.get()) n->SetActive(isActive);
}

void ConsentController::StartGetConsent(std::shared_ptr<ServicesConfig> config, std::function<void()> onGetDone) {
    m_Config = std::move(config);
    // Stored before the service is asked: ConsentMock answers inside CheckConsent, so
    // AcceptConsent can run before this method returns and must find the callback in place.
    m_OnGetDone = std::move(onGetDone);
    SetNodeActive(canvasConsent, true);
    SetNodeActive(panelConsent, false);
    SetNodeActive(loadingObj, true);
    // A service put in by SetConsentService, or kept from an earlier start, takes precedence over
    // the choice made here.
    if (!m_ConsentService) {
        ServicesController* services = Controllers::Get<ServicesController>();
        if (world().application().isEditor || !services) {
            m_ConsentService = std::make_shared<ConsentMock>(world().prefs());
        } else {
            SimulatedPlatform& platform = services->Platform();
            auto module = std::make_shared<ApplovinConsentModule>(world().prefs(), platform.Mediation(),
                                                                  platform.IsAndroid());
            if (m_Config) module->m_ApplovinConfig = m_Config->ApplovinConfig;
            m_ConsentService = module;
        }
    }
    // The answer may arrive long after this call, so the lambda holds a Ref and looks the
    // controller up again instead of capturing `this`.
    engine::Ref<ConsentController> self(this);
    m_ConsentService->CheckConsent([self](bool isHaveConsent) {
        if (ConsentController* controller = self.get()) controller->OnConsentState(isHaveConsent);
    });
}

// Consent given earlier takes the same path as a press on accept, so the acceptance is recorded
// again and the hand-over exists in one place.
void ConsentController::OnConsentState(bool isHaveConsent) {
    if (isHaveConsent) AcceptConsent();
    else ShowPanel();
}

void ConsentController::ShowPanel() {
    m_IsPanelShown = true;
    SetNodeActive(panelConsent, true);
    SetNodeActive(loadingObj, false);
    engine::Ref<ConsentController> self(this);
    if (engine::Button* privacy = btnConsentURL.get()) {
        // Old listeners are dropped first, since the panel can be opened more than once and each
        // press must run its handler a single time.
        privacy->onClick.RemoveAllListeners();
        privacy->onClick.AddListener([self] {
            ConsentController* controller = self.get();
            if (!controller || !controller->m_Config || controller->m_Config->privacyPolicy.empty()) {
                engine::Log::Warning("Consent: no privacy page is configured");
                return;
            }
            engine::Log::Info("Consent: opening the privacy page " + controller->m_Config->privacyPolicy);
            controller->world().application().OpenURL(controller->m_Config->privacyPolicy);
        });
    }
    if (engine::Button* accept = btnAccept.get()) {
        accept->onClick.RemoveAllListeners();
        accept->onClick.AddListener([self] {
            if (ConsentController* controller = self.get()) controller->AcceptConsent();
        });
    }
}

void ConsentController::AcceptConsent() {
    if (m_ConsentService) m_ConsentService->SetAcceptConsent();
    SetNodeActive(canvasConsent, false);
    // Once only: a second press, or a late answer, must not start the scene twice.
    if (auto done = std::exchange(m_OnGetDone, nullptr)) done();
}

void ConsentController::Update() {
    // The hub pumps once the scene runs; until then the consent service answers through here.
    if (m_OnGetDone) MainThreadDispatcher::Current().Pump(engine::Time::realtimeSinceStartup());
    // Looked up after the pump, which can deliver the answer and hide the canvas within this same
    // frame; the active check below then ends the spinning.
    engine::Node* canvas = canvasConsent.get();
    engine::Node* loading = loadingObj.get();
    if (!canvas || !loading || !canvas->activeInHierarchy()) return;
    // Unscaled time keeps the spinner turning while the game's time scale is zero. A frame of 0.02
    // s turns it by -3 degrees about z.
    loading->transform().Rotate({0, 0, -LOADING_DEGREES_PER_SECOND * engine::Time::unscaledDeltaTime()});
}

}  // namespace Drovik

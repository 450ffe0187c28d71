#pragma once
#include <functional>
#include <memory>

#include "core/_BaseBehaviour.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "services/IConsentService.h"
#include "services/ServicesConfig.h"

namespace engine {
class World;
}

namespace Drovik {

/// The first consent gate: when it is in the scene, the event controller waits for it before
/// anything wakes. `StartGetConsent` calls `onGetDone` once the player's consent is known: at
/// once when it was given before, when the consent service says consent does not apply here,
/// otherwise when the player presses accept on the panel. Without an answer from the consent
/// service the callback never comes. While it waits, nothing else pumps the main-thread
/// dispatcher, so the gate does.
class ConsentController : public _BaseBehaviour {
public:
    // Set in the scene; any may be missing.
    engine::Ref<engine::Node> canvasConsent;
    /// The spinner shown while the service answers; it turns while the canvas is up.
    engine::Ref<engine::Node> loadingObj;
    /// The panel with the privacy and accept buttons.
    engine::Ref<engine::Node> panelConsent;
    engine::Ref<engine::Button> btnConsentURL;
    engine::Ref<engine::Button> btnAccept;

    static constexpr float LOADING_DEGREES_PER_SECOND = 150.0f;

    /// Shows the canvas and asks the consent service; `onGetDone` runs at most once.
    virtual void StartGetConsent(std::shared_ptr<ServicesConfig> config, std::function<void()> onGetDone);
    /// Puts another consent service in place of the platform's (the placeholder in the editor).
    void SetConsentService(std::shared_ptr<IConsentService> service) { m_ConsentService = std::move(service); }
    /// The panel is up and only the player's accept lets the scene start.
    bool IsAwaitingPlayer() const { return m_OnGetDone && m_IsPanelShown; }

    /// The consent canvas over everything, with its own event system, hidden until the gate
    /// starts: a spinner, then the panel with Privacy and Accept.
    static ConsentController* Build(engine::World& world);

protected:
    std::function<void()> m_OnGetDone;
    std::shared_ptr<IConsentService> m_ConsentService;

private:
    void Update() override;
    void OnConsentState(bool isHaveConsent);
    void ShowPanel();
    /// Records the acceptance, hides the canvas and hands over.
    void AcceptConsent();
    static void SetNodeActive(const engine::Ref<engine::Node>& target, bool isActive);

    std::shared_ptr<ServicesConfig> m_Config;
    bool m_IsPanelShown = false;
};

}  // namespace Drovik

/*
 * Plays the part of an advertisement network: loads, payments and closes are decided from the
 * configuration and answered through Later, which queues an action on the dispatcher and drops it
 * if the service is gone. A full-screen unit must first load, which marks it in m_Ready; showing
 * it spends that mark, raises the card, queues the revenue and, after its seconds, the reward and
 * the close. The banner needs no load and pays when it turns from hidden to shown. Banner and card
 * are built on first need under one overlay and reached through references that are checked before
 * use.
 */
#include "services/SimulatedMediation.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/MainThreadDispatcher.h"

namespace Drovik {
namespace {

// The overlay's look, in the units of a 1080 × 1920 portrait screen.
constexpr float UI_WIDTH = 1080;
constexpr float UI_HEIGHT = 1920;
constexpr int OVERLAY_SORTING = 1000;
constexpr int BANNER_FONT = 36;
constexpr int CARD_FONT = 72;
constexpr engine::Color BANNER_COLOR{0.93f, 0.93f, 0.9f, 1};
constexpr engine::Color BANNER_TEXT_COLOR{0.2f, 0.2f, 0.25f, 1};
constexpr engine::Color CARD_COLOR{0.05f, 0.07f, 0.12f, 0.97f};
constexpr engine::Color CARD_TEXT_COLOR{1, 1, 1, 1};

// Anchors are fractions of the parent and sizeDelta adds to the span between them: {0, 0} to {1,
// 1} with no delta fills the parent, while equal anchors on an axis make the delta the whole size
// there. Reusing an existing RectTransform lets CreateBanner place the same strip again.
engine::RectTransform* Stretch(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                               engine::Vector2 pivot, engine::Vector2 sizeDelta) {
    auto* rect = node.GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Text* Label(engine::Node& parent, const std::string& text, int fontSize, engine::Color color) {
    engine::Node* node = parent.AddChild("Text");
    Stretch(*node, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* label = node->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The label takes no presses itself, so they land on the image behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

// m_Alive holds a pointer back to this object. It dies with the service, which is what makes the
// weak references in queued answers fail to lock.
SimulatedMediation::SimulatedMediation(PlatformServicesConfig::Mediation config, bool reachable,
                                       std::string consentRegion)
    : m_Config(std::move(config)), m_Reachable(reachable), m_ConsentRegion(std::move(consentRegion)), m_Alive(std::make_shared<SimulatedMediation*>(this)) {}

namespace {
// Runs `action` on the service after `delay` real seconds, unless the service is gone by then.
template <class F>
void Later(const std::shared_ptr<SimulatedMediation*>& alive, double delay, F action) {
    // Captured weakly: a strong reference in the queue would keep the pointer cell alive and let
    // the action run on a destroyed service.
    std::weak_ptr<SimulatedMediation*> weak = alive;
    MainThreadDispatcher::Current().EnqueueAfter(delay, [weak, action] {
        if (auto self = weak.lock()) action(**self);
    });
}
}  // namespace

// m_Initialized turns true only when the delayed answer runs, not on this call. A start set to
// fail calls no handler, so a caller sees it only through IsInitialized staying false.
void SimulatedMediation::Initialize(const std::vector<std::string>& adUnitIds) {
    if (m_Initialized) return;
    if (m_Config.initFails) {
        engine::Log::Warning("SimulatedMediation: the start fails; no advertisement will be served");
        return;
    }
    engine::Log::Info("SimulatedMediation: starting with " + std::to_string(adUnitIds.size()) + " units");
    Later(m_Alive, m_Config.initDelay, [](SimulatedMediation& self) {
        self.m_Initialized = true;
        // A region other than "outside" or "inside" leaves the dialog state Unknown.
        SdkConfiguration configuration{self.m_Config.countryCode, ConsentDialogState::Unknown};
        if (self.m_ConsentRegion == "outside") configuration.consentDialogState = ConsentDialogState::DoesNotApply;
        else if (self.m_ConsentRegion == "inside") configuration.consentDialogState = ConsentDialogState::Applies;
        // A copy: the listener may replace the handlers while it runs.
        if (auto heard = self.m_Handlers.onInitialized) heard(configuration);
    });
}

// A density of 1 stands for 160 dots per inch, so a 320 dpi screen gives 2.
float SimulatedMediation::ScreenDensity() const { return engine::Screen::Current().dpi / 160; }

// A unit that was never loaded has no entry and counts as not ready.
bool SimulatedMediation::IsReady(const std::string& unit) const {
    auto ready = m_Ready.find(unit);
    return ready != m_Ready.end() && ready->second;
}

// Reachability and fill are judged when the answer runs, not when the load is asked for, so a
// change during the delay still decides the result.
void SimulatedMediation::LoadFull(AdsEnum kind, const std::string& unit) {
    Later(m_Alive, m_Config.loadDelay, [kind, unit](SimulatedMediation& self) {
        int error = 0;
        if (!self.m_Reachable) error = NO_NETWORK;
        else if (self.m_Fill.NextDouble() >= self.m_Config.fill) error = NO_FILL;
        if (error) {
            if (self.m_Handlers.onLoadFailed) self.m_Handlers.onLoadFailed(kind, unit, error);
            return;
        }
        // Marked before the handler runs, so the handler can show the unit straight away.
        self.m_Ready[unit] = true;
        if (self.m_Handlers.onLoaded) self.m_Handlers.onLoaded(kind, unit);
    });
}

// The impression is built now but handed over through the dispatcher, so the revenue handler does
// not run inside the show call.
void SimulatedMediation::Pay(AdsEnum kind, const std::string& unit, double revenue, const char* format) {
    AdImpression impression{revenue, NETWORK_NAME, unit, "", format};
    Later(m_Alive, 0, [kind, impression](SimulatedMediation& self) {
        if (self.m_Handlers.onRevenuePaid) self.m_Handlers.onRevenuePaid(kind, impression);
    });
}

void SimulatedMediation::ShowFull(AdsEnum kind, const std::string& unit) {
    // m_Showing covers both kinds, so an interstitial and a rewarded advertisement cannot overlap.
    // A refused show also clears the ready mark: the unit has to be loaded again.
    if (!IsReady(unit) || m_Showing || m_Config.displayFails) {
        m_Ready[unit] = false;
        Later(m_Alive, 0, [kind, unit](SimulatedMediation& self) {
            if (self.m_Handlers.onDisplayFailed) self.m_Handlers.onDisplayFailed(kind, unit, NOT_READY);
        });
        return;
    }
    m_Ready[unit] = false;
    m_Showing = true;
    const bool isReward = kind == AdsEnum::REWARD;
    const float seconds = isReward ? m_Config.rewardSeconds : m_Config.interstitialSeconds;
    // Without a world no card appears, yet the payment and the close below still follow.
    ShowCard(kind, seconds);
    Pay(kind, unit, isReward ? m_Config.revenueReward : m_Config.revenueInterstitial, isReward ? "REWARDED" : "INTER");
    Later(m_Alive, seconds, [kind, unit, isReward](SimulatedMediation& self) {
        // The flag and the card are cleared before the handlers, so a handler may show another
        // loaded unit at once. The reward comes before onHidden, letting the listener know by the
        // close whether it was earned.
        self.m_Showing = false;
        self.HideCard();
        if (isReward && self.m_Config.rewardCompletes && self.m_Handlers.onRewardReceived)
            self.m_Handlers.onRewardReceived(unit);
        if (self.m_Handlers.onHidden) self.m_Handlers.onHidden(kind, unit);
    });
}

// Returns null when there is no world; callers then put nothing on screen and can try again later.
engine::Node* SimulatedMediation::Overlay() {
    if (engine::Node* overlay = m_Overlay.get()) return overlay;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Node* overlay = world->CreateNode("SimulatedAds");
    world->DontDestroyOnLoad(overlay);
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->overrideSorting = true;
    canvas->sortingOrder = OVERLAY_SORTING;
    auto* scaler = overlay->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {UI_WIDTH, UI_HEIGHT};
    // Scaling follows the width alone, so the overlay is 1080 units wide on any screen.
    scaler->matchWidthOrHeight = 0;
    m_Overlay = overlay;
    return overlay;
}

// Leaves the strip hidden. A further call keeps the node but sizes and places it anew.
void SimulatedMediation::CreateBanner(const std::string& unit, bool top) {
    engine::Node* banner = m_Banner.get();
    if (!banner) {
        engine::Node* overlay = Overlay();
        if (!overlay) return;
        banner = overlay->AddChild("Banner");
        auto* strip = banner->AddComponent<engine::Image>();
        strip->color = BANNER_COLOR;
        Label(*banner, "Ad: " + unit, BANNER_FONT, BANNER_TEXT_COLOR);
        m_Banner = banner;
    }
    // As tall on screen as the height the service reports, in pixels: the game's spacers
    // reserve exactly that.
    const engine::Screen& screen = engine::Screen::Current();
    const auto* scaler = m_Overlay.get() ? m_Overlay.get()->GetComponent<engine::CanvasScaler>() : nullptr;
    const float pixelsPerUnit = scaler ? scaler->ComputeScaleFactor(screen.width, screen.height) : 1.0f;
    // One value serves as anchor and pivot, so the strip grows inward from its edge: down from 1
    // at the top, up from 0 at the bottom.
    const float edge = top ? 1.0f : 0.0f;
    // A banner height of 50 at density 2 is 100 pixels; at 0.5 pixels per unit the strip is made
    // 200 units tall.
    Stretch(*banner, {0, edge}, {1, edge}, {0.5f, edge},
            {0, m_Config.bannerHeight * ScreenDensity() / pixelsPerUnit});
    banner->SetActive(false);
}

void SimulatedMediation::ShowBanner(const std::string& unit) {
    if (!m_Banner.get()) CreateBanner(unit, false);
    engine::Node* banner = m_Banner.get();
    // A banner already on screen returns here, so repeated calls do not pay twice; hiding and
    // showing it again does pay.
    if (!banner || banner->activeSelf()) return;
    banner->SetActive(true);
    Pay(AdsEnum::BANNER_BOTTOM, unit, m_Config.revenueBanner, "BANNER");
}

void SimulatedMediation::HideBanner(const std::string&) {
    if (engine::Node* banner = m_Banner.get()) banner->SetActive(false);
}

bool SimulatedMediation::isBannerVisible() const {
    engine::Node* banner = m_Banner.get();
    return banner && banner->activeSelf();
}

engine::Node* SimulatedMediation::bannerNode() const { return m_Banner.get(); }
engine::Node* SimulatedMediation::cardNode() const { return m_Card.get(); }

void SimulatedMediation::ShowCard(AdsEnum kind, float seconds) {
    engine::Node* card = m_Card.get();
    if (!card) {
        engine::Node* overlay = Overlay();
        if (!overlay) return;
        card = overlay->AddChild("Card");
        Stretch(*card, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        // Takes every press while it shows, as a full-screen advertisement does.
        card->AddComponent<engine::Image>()->color = CARD_COLOR;
        m_CardText = Label(*card, "", CARD_FONT, CARD_TEXT_COLOR);
        m_Card = card;
    }
    // Adding 0.5 before the cast rounds to the nearest second: 14.6 becomes 15.1 and reads 15.
    if (engine::Text* text = m_CardText.get())
        text->text = std::string(kind == AdsEnum::REWARD ? "Rewarded advertisement" : "Advertisement") + "\n" +
                     std::to_string(static_cast<int>(seconds + 0.5f)) + " s";
    // The banner shares this overlay and may have been added after the card, so the card is moved
    // last to cover it.
    card->SetAsLastSibling();
    card->SetActive(true);
}

void SimulatedMediation::HideCard() {
    if (engine::Node* card = m_Card.get()) card->SetActive(false);
}

}  // namespace Drovik

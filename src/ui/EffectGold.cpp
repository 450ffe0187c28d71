/*
 * Runs pooled icons through one flight: a short hop, a move to the target, then a shrink to
 * nothing. The public spawn forms choose the look, spread and speed, and hand each icon to the
 * same flight code. An inactive icon counts as free, so the active flag is all that marks an icon
 * as in use. Both landing and being killed clear that flag.
 */
#include "ui/EffectGold.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "ui/kit/UiKit.h"

namespace Drovik {

namespace {

constexpr float HOP_HEIGHT = 0.2f;
/// A dropped coin drifts sideways only; a burst spreads around its start.
constexpr float DROP_JITTER = 0.2f;
constexpr float BURST_JITTER = 1.0f;
/// A dropped coin crosses the screen slowly; a burst races to its counter.
constexpr float DROP_K = 50.0f;
constexpr float BURST_K = 1.0f;
constexpr float DROP_SCALE = 0.5f;
constexpr float BURST_SCALE = 0.8f;

}  // namespace

void EffectGold::Awake() {
    m_icons.reserve(POOL_START);
    // TakeIcon treats only inactive icons as free, so the starting ones are hidden here.
    for (int32_t i = 0; i < POOL_START; ++i) MakeIcon()->SetActive(false);
}

// The time falls as the distance grows: with a k of 50, 10 units take 5 seconds and 25 units take
// 2. Below 1 unit it stays at k.
float EffectGold::BaseFlightSeconds(float distance, float k) {
    return k / std::max(distance, MIN_FLIGHT_DISTANCE);
}

int32_t EffectGold::FlyingCount() const {
    return static_cast<int32_t>(std::count_if(m_icons.begin(), m_icons.end(), [](const engine::Ref<engine::Node>& icon) {
        return icon && icon->activeSelf();
    }));
}

void EffectGold::SpawnEffect(engine::Vector3 pos, engine::Node* trans) {
    const engine::Image* coin = coinImage.get();
    Fly({DROP_SCALE, DROP_JITTER, 0, DROP_K, true}, pos, trans, coin ? coin->sprite : nullptr, nullptr);
}

void EffectGold::SpawnEffect(int32_t number, engine::Vector3 pos, engine::Node* trans) {
    SpawnEffect(number, pos, trans, {}, nullptr);
}

void EffectGold::SpawnEffect(int32_t number, engine::Vector3 pos, engine::Node* trans, const std::string& spr,
                             engine::Node* transTo) {
    std::shared_ptr<const engine::Sprite> sprite;
    if (!spr.empty()) sprite = world().Local<engine::SpriteCatalog>().Find(spr);
    if (!sprite)
        if (const engine::Image* coin = coinImage.get()) sprite = coin->sprite;
    for (int32_t i = 0; i < number; ++i)
        Fly({BURST_SCALE, BURST_JITTER, BURST_JITTER, BURST_K, false}, pos, trans, sprite, transTo);
}

void EffectGold::Fly(const Form& form, engine::Vector3 pos, engine::Node* trans,
                     const std::shared_ptr<const engine::Sprite>& sprite, engine::Node* transTo) {
    engine::Node* icon = TakeIcon();
    engine::Node* parent = trans ? trans : node();
    icon->transform().SetParent(parent, false);
    if (form.firstSibling) icon->SetAsFirstSibling();
    else icon->SetAsLastSibling();
    auto* image = icon->GetComponent<engine::Image>();
    image->sprite = sprite;
    if (const engine::Image* coin = coinImage.get()) image->color = coin->color;
    image->SetNativeSize();
    icon->transform().SetPosition(pos);
    // The icon's last flight ended with a shrink to 0, so the scale has to be set again for each
    // flight.
    icon->transform().SetLocalScale({form.scale, form.scale, form.scale});
    icon->SetActive(true);

    engine::Random& random = world().random();
    const engine::Vector3 hopTo =
        pos + engine::Vector3{random.Range(-form.jitterX, form.jitterX),
                              form.jitterY > 0 ? random.Range(-form.jitterY, form.jitterY) : 0.0f, 0};
    const engine::Vector3 home = transform().position();
    // Read once at launch: an icon does not follow a counter that moves while it flies.
    const engine::Vector3 target = transTo ? transTo->transform().position() : home;
    // Timed by the distance to the counter this spawner sits on, also when flying elsewhere.
    const float seconds =
        BaseFlightSeconds(engine::Vector3::Distance(pos, home), form.k) + random.Range(0.0f, MAX_EXTRA_SECONDS);

    engine::TweenManager& tweens = world().tweens();
    engine::Sequence flight = tweens.CreateSequence();
    // A burst icon starting 2 units from this spawner gets a base of 0.5 s plus up to 0.9 s, so
    // with the hop and the shrink it is gone after 0.7 to 1.6 s.
    flight.Append(tweens.Jump(icon, hopTo, HOP_HEIGHT, 1, HOP_SECONDS).SetEase(engine::Ease::OutQuad))
        .Append(tweens.Move(icon, target, seconds).SetEase(engine::Ease::InOutExpo))
        .Append(tweens.Scale(icon, 0.0f, SHRINK_SECONDS));
    engine::Ref<engine::Node> ref(icon);
    // Landed icons go back to the pool hidden; one killed with its target is hidden too.
    auto land = [ref] {
        if (engine::Node* n = ref.get()) n->SetActive(false);
    };
    // Unscaled time keeps the icons flying while game time stands still.
    flight.SetUnscaled().SetTarget(ref).OnComplete(land).OnKill(land);
}

// Hands out the first idle icon without marking it as taken. The caller has to activate it before
// asking for another, or it gets the same one twice.
engine::Node* EffectGold::TakeIcon() {
    for (const auto& icon : m_icons)
        if (icon && !icon->activeSelf()) return icon.get();
    return MakeIcon();
}

engine::Node* EffectGold::MakeIcon() {
    engine::Node* icon = UiKit::Box(*node(), "icon", {0, 0}, {0, 0});
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // An icon dies with a parent destroyed under it; its slot takes the new one.
    auto dead = std::find_if(m_icons.begin(), m_icons.end(), [](const engine::Ref<engine::Node>& r) { return !r; });
    if (dead != m_icons.end()) *dead = engine::Ref<engine::Node>(icon);
    else m_icons.emplace_back(icon);
    return icon;
}

}  // namespace Drovik

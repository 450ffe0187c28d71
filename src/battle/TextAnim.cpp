/*
 * Animates a floating text and gives its node back when the animation is over. Awake stores the
 * template's scale, position and colour, and each OnEnable restores them before starting a new
 * sequence. Callers must set their colour after enabling, or it is overwritten.
 */
#include "battle/TextAnim.h"

#include "core/TemplateHelper.h"
#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

using Drovik::AmmunitionType;

void TextAnim::Apply(engine::Color color) {
    if (engine::TextMesh* mesh = txt.get()) mesh->color = color;
}

void TextAnim::SetColor(AmmunitionType type) {
    switch (type) {
        case AmmunitionType::None: SetColor(1, 1, 1, 1); return;
        case AmmunitionType::FireBolt: SetColorFire(); return;
        case AmmunitionType::WaterGun: SetColorWater(); return;
        case AmmunitionType::WindCannon: SetColorWind(); return;
        case AmmunitionType::IceShard: SetColorIce(); return;
        case AmmunitionType::ThunderShock: setColorLightning(); return;
        case AmmunitionType::RockSpike: setColorEarth(); return;
        case AmmunitionType::PlasmaRay: setColorPlasma(); return;
        case AmmunitionType::SmokeBomb: setColorSmoke(); return;
    }
}

void TextAnim::DestroyMe() { Drovik::TemplateHelper::Destroy(node()); }

void TextAnim::Awake() {
    if (engine::Node* moved = trans.get()) {
        m_startScale = moved->transform().localScale();
        m_startPosition = moved->transform().localPosition();
    }
    if (const engine::TextMesh* mesh = txt.get()) m_templateColor = mesh->color;
    m_awake = true;
}

void TextAnim::OnEnable() {
    // A pooled number starts in the template's colour; the caller colours it after this.
    if (m_awake) Apply(m_templateColor);
    engine::World* world = engine::World::Current();
    engine::Node* moved = trans.get();
    engine::TextMesh* fading = text.get();
    // Without m_awake the stored start values are not filled in yet, so no animation may start
    // from them.
    if (!world || !moved || !fading || !m_awake) return;
    // The last run shrank the node to 0.1 and moved it; without this reset a reused text would
    // start from there.
    moved->transform().SetLocalScale(m_startScale);
    moved->transform().SetLocalPosition(m_startPosition);

    engine::TweenManager& tweens = world->tweens();
    const engine::Vector3 hop(engine::Random::Current().Range(-0.5f, 0.5f), 0.25f, 0);
    engine::Ref<TextAnim> self(this);
    // The joined tweens run together for up to 0.8 seconds and the fade-out adds 0.2, so the text
    // lasts about one second.
    tweens.CreateSequence()
        .Join(tweens.Scale(moved, 0.1f, 0.8f).SetEase(engine::Ease::InOutBounce))
        .Join(tweens.LocalJump(moved, hop, 0.4f, 1, 0.8f).SetEase(engine::Ease::InOutBounce))
        .Join(tweens.Fade(fading, 1, 0.6f))
        .Append(tweens.Fade(fading, 0, 0.2f))
        .SetTarget(engine::Ref<engine::Node>(node()))
        .OnComplete([self] {
            // The component may be gone before the sequence completes, hence the check through the
            // Ref.
            if (TextAnim* me = self.get()) me->DestroyMe();
        });
}

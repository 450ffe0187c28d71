#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/TextMesh.h"
#include "modes/AmmunitionType.h"

/// A floating damage number: it shrinks while hopping sideways, fades out and recycles itself
/// one second after it appears. Its colours are template data, one per element.
class TextAnim : public engine::Component {
public:
    /// The text whose string and colour are set.
    engine::Ref<engine::TextMesh> txt;
    engine::Color colorNormal = engine::Color::white();
    engine::Color colorCrit{1, 0.2f, 0.2f};
    engine::Color colorFire{1, 0.45f, 0};
    engine::Color colorWater{0.2f, 0.5f, 1};
    engine::Color colorWind{0.55f, 1, 0.6f};
    engine::Color colorIce{0.6f, 0.9f, 1};
    engine::Color colorLightning{1, 0.95f, 0.2f};
    engine::Color colorEarth{0.6f, 0.4f, 0.2f};
    engine::Color colorPlasma{0.8f, 0.3f, 1};
    engine::Color colorSmoke{0.55f, 0.55f, 0.55f};
    /// What moves and scales.
    engine::Ref<engine::Node> trans;
    /// What fades.
    engine::Ref<engine::TextMesh> text;

    void SetColor(bool isCrit) { Apply(isCrit ? colorCrit : colorNormal); }
    void SetColor(float r, float g, float b, float a) { Apply({r, g, b, a}); }
    void SetColorFire() { Apply(colorFire); }
    void SetColorWater() { Apply(colorWater); }
    void SetColorWind() { Apply(colorWind); }
    void SetColorIce() { Apply(colorIce); }
    void setColorLightning() { Apply(colorLightning); }
    void setColorEarth() { Apply(colorEarth); }
    void setColorPlasma() { Apply(colorPlasma); }
    void setColorSmoke() { Apply(colorSmoke); }
    /// The element's colour; white for `None` (burst and tap numbers).
    void SetColor(Drovik::AmmunitionType type);
    /// Back to the pool.
    void DestroyMe();

protected:
    void Awake() override;
    /// Each appearance runs the animation afresh, pooled clones included.
    void OnEnable() override;

private:
    void Apply(engine::Color color);
    engine::Vector3 m_startScale{1, 1, 1};
    engine::Vector3 m_startPosition;
    engine::Color m_templateColor = engine::Color::white();
    bool m_awake = false;
};

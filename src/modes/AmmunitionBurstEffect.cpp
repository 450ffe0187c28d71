/*
 * Shared base of the element effects: SetData stores the element and grade, and the stat getters
 * use them to look the burst row up in the config again on each call, so no stat value is cached
 * here. The visual is cloned once under the effect's own object, and OnDestroy takes it away
 * together with the component.
 */
#include "modes/AmmunitionBurstEffect.h"

#include "battle/EntityController.h"
#include "battle/WholePart.h"
#include "core/TemplateHelper.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "modes/BurstData.h"
#include "modes/TapDamgeConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {

// Gives nullptr when the config or its tap damage table is absent, which the getters turn into 0.
const BurstData* RowOf(AmmunitionType type) {
    std::shared_ptr<const GameConfig> config = _BaseBehaviour::Config();
    return config && config->tapDamgeConfig ? config->tapDamgeConfig->GetBurstData(type) : nullptr;
}

}  // namespace

void AmmunitionBurstEffect::SetData(AmmunitionType effectType, Grade effectGrade, const std::string& visual) {
    type = effectType;
    grade = effectGrade;
    // Without a template the element and grade are still stored, so the getters work for an effect
    // that has no visual.
    if (visual.empty()) return;
    if (engine::Node* clone = TemplateHelper::Clone(visual, node())) {
        clone->transform().SetPosition(node()->transform().position());
        effect = engine::Ref<engine::Node>(clone);
    }
}

float AmmunitionBurstEffect::statEffect() const {
    const BurstData* row = RowOf(type);
    const BurstStat* stat = row ? row->GetBurstStat(grade) : nullptr;
    return stat ? stat->statEffect : 0;
}

BigInteger AmmunitionBurstEffect::aoe() const {
    const BurstData* row = RowOf(type);
    const BurstStat* stat = row ? row->GetBurstStat(grade) : nullptr;
    return stat ? BigInteger(WholePart(stat->aoe)) : BigInteger(0);
}

BigInteger AmmunitionBurstEffect::mulitply() const {
    const BurstData* row = RowOf(type);
    // Unlike the radius and strength, the factor belongs to the element's row and does not depend
    // on the grade.
    return row ? BigInteger(WholePart(row->burstMultiply)) : BigInteger(0);
}

void AmmunitionBurstEffect::OnDestroy() {
    if (engine::Node* visual = effect.get()) TemplateHelper::Destroy(visual);
    effect = {};
}

EntityController* AmmunitionBurstEffect::Entity() const { return node()->GetComponent<EntityController>(); }

bool AmmunitionBurstEffect::InPlay() const { return node() && node()->activeInHierarchy(); }

}  // namespace Drovik

/*
 * Keeps a store of hit points, sized once at start from the player's maximum, that soaks up damage
 * until it or its time runs out. Blocking never destroys anything itself: the exhausting hit
 * zeroes the timer and the next Update destroys the effect, whose OnDestroy then takes the visual
 * away.
 */
#include "modes/RockSpikeBurstEffect.h"

#include "battle/EntityInfo.h"
#include "battle/WholePart.h"
#include "core/TemplateHelper.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

namespace Drovik {

void RockSpikeBurstEffect::SetData(AmmunitionType effectType, Grade effectGrade, const std::string& visual) {
    AmmunitionBurstEffect::SetData(effectType, effectGrade, "");
    shield = visual;
}

void RockSpikeBurstEffect::Start() {
    PlayerBattleController* player = PlayerBattle();
    const BigInteger maxHp =
        player && player->playerInfo && player->playerInfo->entityInfo ? player->playerInfo->entityInfo->HP : BigInteger(0);
    // Multiplied before divided, so small percentages are not lost: 250 hit points at 30 percent
    // give 7500 / 100 = 75.
    hp = maxHp * WholePart(statEffect()) / 100;
    if (!shield.empty())
        if (engine::Node* clone = TemplateHelper::Clone(shield, node())) {
            clone->transform().SetPosition(node()->transform().position());
            m_Shield = engine::Ref<engine::Node>(clone);
        }
    time = 8;
}

BigInteger RockSpikeBurstEffect::OnBlockDamge(const BigInteger& damge) {
    if (hp < 0) return damge;
    hp -= damge;
    if (hp <= 0) {
        time = 0;
        // With 30 left, a hit of 50 brings hp to -20 and 20 goes through; a hit of exactly 30
        // returns 0.
        return -hp;
    }
    return 0;
}

void RockSpikeBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    if (time <= 0) world().Destroy(this);
}

void RockSpikeBurstEffect::OnDestroy() {
    AmmunitionBurstEffect::OnDestroy();
    if (engine::Node* visual = m_Shield.get(); visual && InPlay()) TemplateHelper::Destroy(visual);
    m_Shield = {};
}

}  // namespace Drovik

/*
 * Runs one named effect on an entity. SetInfo looks up the description, adds the first stack,
 * creates the sub-effects and starts the base class's timing; ResetTime renews the time and may
 * add a stack. Each stack passes through UpdateEffectAndStack, which refreshes the visual and
 * tells the listeners. OnDie removes the visual, and OnDestroy removes the sub-effects as well.
 */
#include "battle/EffectBattleController.h"

#include "battle/BattleComponents.h"
#include "battle/BattleEffectCatalogue.h"
#include "battle/IEffectBattle.h"
#include "battle/IOnAddEffectBattle.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

void EffectBattleController::SetInfo(std::shared_ptr<BattleEffectInfo> value) {
    if (!value) value = std::make_shared<BattleEffectInfo>();
    maxIncremental = value->numIncremental;
    effectName = value->nameEffect;
    effectInfo = GetEffectInfo(*value);
    // An override of GetEffectInfo may return null, and the steps below read effectInfo without a
    // test.
    if (!effectInfo) effectInfo = std::make_shared<EffectInfo>();
    UpdateEffectAndStack();
    if (effectInfo->battleEffects) {
        for (const SubInfo& sub : *effectInfo->battleEffects) {
            IEffectBattle* added = AddNamedComponent<IEffectBattle>(*node(), sub.type);
            // A type for which no component could be added is skipped, and the rest are still
            // applied.
            if (!added) continue;
            if (customEffect) customEffect(node());
            added->SetInfo(sub.data);
            // The interface is cast across to Component because OnDestroy needs components to
            // destroy.
            effectBattles.emplace_back(dynamic_cast<engine::Component*>(added));
            added->ActiveEffect();
        }
    }
    // Comes last because the move gives the record away.
    TimeAffectController<BattleEffectInfo>::SetInfo(std::move(value));
}

void EffectBattleController::ResetTime() {
    TimeAffectController<BattleEffectInfo>::ResetTime();
    // With a limit of 3, the first application makes 1 stack and two resets make 2 and 3; further
    // resets only renew the time.
    if (currentIncremental < maxIncremental) UpdateEffectAndStack();
}

void EffectBattleController::OnDie() {
    if (engine::Node* visual = effect.get()) world().Destroy(visual);
    effect = nullptr;
}

std::string EffectBattleController::GetEffectBattleObject(const std::string& pathEffect) {
    engine::Log::Info("GetEffectBattleObject " + pathEffect + " " + std::to_string(currentIncremental));
    return {};
}

std::shared_ptr<EffectInfo> EffectBattleController::GetEffectInfo(const BattleEffectInfo& info) {
    const auto catalogue = Drovik::Pool::Get<BattleEffectCatalogue>();
    auto it = catalogue->effects.find(info.nameEffect);
    // A missing name and a null entry are treated alike, so callers get an empty description and
    // not null.
    if (it != catalogue->effects.end() && it->second) return it->second;
    return std::make_shared<EffectInfo>();
}

void EffectBattleController::ReplaceVisual(const std::string& templateName, engine::Node* parent) {
    // The old visual goes first, so repeated stacks do not pile up clones. If cloning fails, the
    // slot ends up null.
    if (engine::Node* visual = effect.get()) world().Destroy(visual);
    engine::Node* clone = Drovik::TemplateHelper::Clone(templateName, parent);
    if (clone) clone->transform().SetLocalPosition(engine::Vector3::zero());
    effect = clone;
}

void EffectBattleController::UpdateEffectAndStack() {
    if (!effectInfo->pathHeadEffect.empty()) {
        engine::Log::Info("EffectObject " + effectInfo->pathHeadEffect);
        const std::string head = GetEffectBattleObject(effectInfo->pathHeadEffect);
        engine::Node* bar = node()->FindChild("HBar");
        if (!head.empty() && bar) ReplaceVisual(head, bar);
    }
    if (!effectInfo->pathEffect.empty()) {
        const std::string body = GetEffectBattleObject(effectInfo->pathEffect);
        if (!body.empty()) ReplaceVisual(body, node());
    }
    // Raised before the listeners are called, so they read the count with the new stack in it.
    ++currentIncremental;
    for (IOnAddEffectBattle* listener : node()->GetComponentsInChildren<IOnAddEffectBattle>())
        listener->OnAddEffectBattle(this);
}

void EffectBattleController::OnDestroy() {
    OnDie();
    // A sub-effect may already be gone, so each reference is checked before its component is
    // destroyed.
    for (const auto& added : effectBattles)
        if (engine::Component* component = added.get()) world().Destroy(component);
    effectBattles.clear();
}

/*
 * Clones optional particles under its node at the start, then counts down and destroys only the
 * buff component, so the clone stays behind.
 */
#include "battle/TempBuffAttackSpeed.h"

#include "core/TemplateHelper.h"
#include "engine/Time.h"
#include "engine/World.h"

void TempBuffAttackSpeed::Start() {
    if (effect.empty()) return;
    if (engine::Node* clone = Drovik::TemplateHelper::Clone(effect, node())) {
        clone->transform().SetPosition(node()->transform().position());
        _effect = engine::Ref<engine::Node>(clone);
    }
}

void TempBuffAttackSpeed::Update() {
    time -= engine::Time::deltaTime();
    if (time < 0) world().Destroy(this);
}

/*
 * Runs a pooled crate from drop to expiry or press, with `time` driving its end.
 */
#include "features/crate/Crate.h"

#include "core/Extension.h"
#include "core/IGameScreens.h"
#include "core/InputUtils.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/GamePlayGroup.h"

namespace Drovik {

bool Crate::IsFalling() const { return node() && !node()->destroying() && node()->activeSelf(); }

void Crate::OnPoolReset() {
    time = LIFE_SECONDS;
    // Lets a holder of this object tell an earlier drop from its reuse.
    ++m_spawn;
}

void Crate::Update() {
    if (time <= 0) {
        TemplateHelper::Destroy(node());
        return;
    }
    const float step = engine::Time::deltaTime();
    // Counted before the camera check, so a crate still expires without a camera.
    time -= step;
    const GamePlayGroup* group = GamePlay();
    const engine::Camera* camera = group ? group->mainCamera.get() : nullptr;
    if (!camera) return;
    const float top = Extension::OrthographicBounds(camera).max().y;
    engine::Vector3 at = transform().position();
    // With the top edge at 10, it falls 10 * 1.5 / 30 = 0.5 units per second.
    at.y -= top * FALL_SHARE / LIFE_SECONDS * step;
    transform().SetPosition(at);
}

void Crate::OnPointerDown() {
    if (!engine::EventSystem::current() || !InputUtils::PointerDown()) return;
    if (!Screens()->OpenCrate(rewardType, node())) engine::Log::Error("Crate: no crate popup in the scene");
}

}  // namespace Drovik

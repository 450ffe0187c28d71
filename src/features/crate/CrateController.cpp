/*
 * Counts play time down and drops a crate when it runs out. Update runs the timer and calls
 * SpawnCrate, which picks a point inside the camera's view, lets TrackTemplate settle the template
 * and clones that under this node. ListTrack carries the recent picks from one spawn to the next.
 */
#include "features/crate/CrateController.h"

#include <algorithm>
#include <cstdlib>

#include "core/Extension.h"
#include "core/RandomPro.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/GamePlayGroup.h"
#include "state/PlayerSecret.h"

namespace Drovik {

namespace {
// The spawn draws between the first two templates only.
constexpr int32_t CRATE_KINDS = 2;
}  // namespace

void CrateController::Update() {
    // At level 10 or below the timer stands still, so none of the wait passes before the gate
    // opens.
    if (PlayerData()->level <= GATE_LEVEL) return;
    if (time <= 0) {
        SpawnCrate();
        // Restarts even when no crate could be dropped, so a failure is logged once per interval,
        // not every frame.
        time = maxTime;
    }
    time -= engine::Time::deltaTime();
}

int32_t CrateController::TemplateCount() const {
    return std::min(static_cast<int32_t>(cratePrefabs.size()), CRATE_KINDS);
}

int32_t CrateController::TrackTemplate(int32_t drawn) {
    // Dropping the oldest entry first leaves the last two picks at indices 0 and 1: with [0, 1, 1]
    // and a draw of 1, the list is [1, 1] and the pick becomes 0.
    if (ListTrack.size() >= TRACK_LENGTH) ListTrack.erase(ListTrack.begin());
    int32_t k = drawn;
    if (TemplateCount() > 1 && ListTrack.size() >= 2 && k == ListTrack[0] && k == ListTrack[1])
        k = std::abs(1 - ListTrack[0]);
    ListTrack.push_back(k);
    return k;
}

engine::Node* CrateController::SpawnCrate() {
    const int32_t kinds = TemplateCount();
    if (kinds == 0) {
        engine::Log::Error("CrateController: no crate template; no crate dropped");
        return nullptr;
    }
    const GamePlayGroup* group = GamePlay();
    const engine::Camera* camera = group ? group->mainCamera.get() : nullptr;
    if (!camera) {
        engine::Log::Error("CrateController: no battle camera; no crate dropped");
        return nullptr;
    }
    const engine::Bounds view = Extension::OrthographicBounds(camera);
    RandomPro random;
    const float x = random.Range(view.min().x + EDGE_MARGIN, view.max().x - EDGE_MARGIN);
    const int32_t k = TrackTemplate(random.Range(0, kinds));
    engine::Node* crate = TemplateHelper::Clone(cratePrefabs[static_cast<size_t>(k)], node());
    if (crate) crate->transform().SetPosition({x, view.max().y, 0});
    return crate;
}

}  // namespace Drovik

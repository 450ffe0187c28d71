/*
 * Swings a launcher, spends a tool when it fires and draws the line to that tool. The state lives
 * in the salvage group, so a shot from one launcher stops the swing of the others too. Each
 * launcher's Shoot runs the base step first, then sends its own tool out.
 */
#include "modes/Miner.h"

#include <cmath>

#include "core/Pool.h"
#include "engine/LineRenderer.h"
#include "engine/Node.h"
#include "features/research/ResearchSaveData.h"
#include "modes/GamePlaySalvage.h"
#include "modes/SalvageTool.h"
#include "ui/UIGroupSalvage.h"

namespace Drovik {

namespace {
constexpr float SWING_STEP = 0.03f;
}  // namespace

MineState Miner::mineState() const {
    const Drovik::GamePlaySalvage* group = GamePlaySalvage();
    return group ? group->mineState : MineState::Idle;
}

void Miner::Shoot() {
    Drovik::GamePlaySalvage* group = GamePlaySalvage();
    if (!group) return;
    // The amount is a change to the stock: -1 takes one tool.
    ResearchData()->AddSalvageTool(group->salvageToolType, -1, false);
    group->mineState = MineState::Shoot;
    if (UIGroupSalvage* hud = UISalvage()) hud->UpdateButton();
}

void Miner::OnDeactive() {
    if (salvageTool) salvageTool->OnDeactive();
}

void Miner::FixedUpdate() {
    // The phase also stands still here, so the swing resumes at the angle where it stopped.
    if (speed <= 0 || mineState() != MineState::Idle) return;
    timeScaled += SWING_STEP;
    // At speed 5 a step adds 0.15 rad, so a full swing takes about 42 physics steps.
    const float angle = std::sin(timeScaled * speed) * angleMax;
    transform().SetLocalEulerAngles({0, 0, angle});
}

void Miner::DrawLine(engine::Vector3 from) {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line || !salvageTool) return;
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, salvageTool->transform().position());
}

void HookController::Shoot() {
    Miner::Shoot();
    if (salvageTool) salvageTool->Shoot();
}

void HookController::Update() { DrawLine(transform().position()); }

void NestController::Shoot() {
    Miner::Shoot();
    if (salvageTool) salvageTool->Shoot();
}

void NestController::Update() { DrawLine(transform().position()); }

void VacuumController::Shoot() {
    Miner::Shoot();
    if (salvageTool) salvageTool->Shoot();
}

// Falls back to the launcher's own position when `trans` is unset.
void VacuumController::Update() { DrawLine(trans ? trans->transform().position() : transform().position()); }

}  // namespace Drovik

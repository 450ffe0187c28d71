/*
 * Runs the flight cycle shared by the salvage tools. Shoot fixes the start point and direction,
 * each physics step then calls the tool's OnMove or OnReturn, and arrival sets the state back to
 * Idle. That state lives in the salvage group, not in the tool; without a group it reads as Idle
 * and the tool does not move.
 */
#include "modes/SalvageTool.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Extension.h"
#include "core/Tags.h"
#include "engine/Bounds.h"
#include "engine/Collider2D.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "modes/GamePlaySalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/Miner.h"
#include "modes/MinerSoundController.h"

namespace Drovik {

void SalvageTool::Awake() { TakeRestPosition(); }

void SalvageTool::TakeRestPosition() {
    // Only the first call records the position, since Shoot and OnDeactive also come through here
    // and a later one could find the tool away from rest.
    if (m_hasRestPos) return;
    m_pos = transform().localPosition();
    direction = {};
    m_hasRestPos = true;
}

MineState SalvageTool::State() const {
    const Drovik::GamePlaySalvage* group = GamePlaySalvage();
    return group ? group->mineState : MineState::Idle;
}

void SalvageTool::SetState(MineState state) {
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage()) group->mineState = state;
}

void SalvageTool::Play(engine::AudioSource* source) {
    if (AudioController) AudioController->PlaySound(source);
}

void SalvageTool::Shoot() {
    TakeRestPosition();
    SetState(MineState::Shoot);
    startPos = transform().position();
    const Drovik::GamePlaySalvage* group = GamePlaySalvage();
    const engine::Vector3 from = group && group->miner ? group->miner->transform().position() : startPos;
    direction = (startPos - from).normalized();
}

void SalvageTool::Return() { SetState(MineState::Return); }

void SalvageTool::ResetState() {
    direction = {};
    SetState(MineState::Idle);
}

void SalvageTool::OnDeactive() {
    // A tool never shown has not taken its rest position yet; where it stands now is it.
    TakeRestPosition();
    ReleaseItems();
    transform().SetLocalPosition(m_pos);
    direction = {};
    SetState(MineState::Idle);
}

void SalvageTool::FixedUpdate() {
    if (State() == MineState::Idle || State() == MineState::Stop) return;
    if (const Drovik::GamePlaySalvage* group = GamePlaySalvage(); group && group->mainCamera) {
        const engine::Bounds field = Extension::OrthographicBounds(group->mainCamera.get());
        const engine::Vector3 at = transform().position();
        if (at.x > field.max().x || at.x < field.min().x || at.y < field.min().y) SetState(MineState::Return);
    }
    // Return is tested first, so a tool that has just left the field is dragged back in this same
    // step. If OnMove itself turns the state to Return, dragging begins with the next step.
    if (State() == MineState::Return) OnReturn();
    if (State() == MineState::Shoot) OnMove();
    // Comes after the move: a tool still standing on startPos counts as arrived, so testing
    // earlier would end a shot before it began.
    OnReset();
}

void SalvageTool::OnTriggerEnter2D(engine::Collider2D* other) {
    if (State() == MineState::Return || !other || !other->node()) return;
    if (!other->node()->CompareTag(Tags::ItemSalvage)) return;
    OnCollect(other->node()->GetComponent<ItemSalvage>());
}

void SalvageTool::OnCollect(ItemSalvage* item) {
    if (item) {
        item->isCatched = true;
        item->KillAllTween();
    }
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
}

void SalvageTool::MoveOut() {
    transform().SetPosition(transform().position() + direction * (speed * engine::Time::fixedDeltaTime()));
}

void SalvageTool::DragBack() {
    transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), startPos,
                                                         dragSpeed * engine::Time::fixedDeltaTime()));
}

void SalvageTool::ResetOnArrival() {
    // Exact equality works because MoveTowards lands on startPos itself once the rest is within
    // one step: at dragSpeed 10 and 0.02 s, anything closer than 0.2.
    if (transform().position() == startPos) ResetState();
}

}  // namespace Drovik

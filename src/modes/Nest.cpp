/*
 * Catches several items, holds still while they gather, then brings them back together. OnCollect
 * opens the net, stops it and schedules the return; ResetState removes the load from the group,
 * while ReleaseItems hands it back. Both finish through CloseNet, which undoes what opening
 * changed.
 */
#include "modes/Nest.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlaySalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/MinerSoundController.h"

namespace Drovik {

namespace {
constexpr float CATCH_TWEEN_SECONDS = 0.2f;
constexpr float GATHER_HEIGHT = 0.5f;
}  // namespace

void Nest::Awake() {
    SalvageTool::Awake();
    // Kept as the base for opening and closing, so repeated catches do not widen the net further
    // each time.
    if (collider2d) m_scale = collider2d->radius();
}

// The instance number keeps one net's Kill from stopping another net's tweens.
std::string Nest::TweenId() const { return "NEST_TWEEN" + std::to_string(GetInstanceID()); }

void Nest::OnMove() {
    if (AudioController) Play(AudioController->hookDownAdudio.get());
    MoveOut();
}

void Nest::OnReturn() {
    if (AudioController) Play(AudioController->hookUpAdudio.get());
    DragBack();
}

void Nest::OnCollect(ItemSalvage* caught) {
    if (AudioController) {
        Play(AudioController->netAudio.get());
        Play(AudioController->hookConnectAdudio.get());
    }
    if (collider2d) collider2d->SetRadius(m_scale * OPEN_FACTOR);
    SetActive(openSpr.get(), true);
    SetActive(spr.get(), false);
    SalvageTool::OnCollect(caught);
    if (caught) {
        caught->transform().SetParent(node());
        // An item reported twice is held once, so it is delivered or released once.
        if (std::find(items.begin(), items.end(), engine::Ref<ItemSalvage>(caught)) == items.end())
            items.emplace_back(caught);
    }
    // Holds the net in place until the delayed Return below.
    SetState(MineState::Stop);

    auto& tweens = world().tweens();
    engine::Sequence gather = tweens.CreateSequence();
    if (openSpr) gather.Append(tweens.Scale(openSpr->node(), 0.5f, CATCH_TWEEN_SECONDS));
    const engine::Vector3 above = transform().position() + engine::Vector3{0, GATHER_HEIGHT, 0};
    bool first = true;
    for (const auto& held : items) {
        if (!held) continue;
        auto move = tweens.Move(held->node(), above, CATCH_TWEEN_SECONDS);
        // The first move follows the 0.2 s scaling and the others run beside it, so the gathering
        // takes 0.4 s however many items are held.
        if (first) gather.Append(move);
        else gather.Join(move);
        first = false;
    }
    gather.OnComplete([this] {
        SetActive(spr.get(), true);
        SetActive(openSpr.get(), false);
    });
    gather.SetId(TweenId()).SetTarget(node());
    // Real time: the gathering lasts as long whatever the game speed.
    tweens.DelayedCall(GATHER_SECONDS, [this] { Return(); }, true).SetId(TweenId()).SetTarget(node());
}

void Nest::CloseNet() {
    if (collider2d) collider2d->SetRadius(m_scale);
    SetActive(openSpr.get(), false);
    SetActive(spr.get(), true);
    // The gathering tween leaves this sprite at half size.
    if (openSpr) openSpr->transform().SetLocalScale({1, 1, 1});
}

void Nest::ResetState() {
    SalvageTool::ResetState();
    // Emptied before the group is called, so the loops work on a list that those calls cannot
    // change through `items`.
    const auto held = std::move(items);
    items.clear();
    Drovik::GamePlaySalvage* group = GamePlaySalvage();
    for (const auto& item : held)
        if (item && group) group->RemoveItemSalvage(item.get());
    for (const auto& item : held)
        if (item) item->node()->SetActive(false);
    CloseNet();
}

void Nest::ReleaseItems() {
    // A pending delayed return would send the resting net out again.
    world().tweens().Kill(TweenId());
    const auto held = std::move(items);
    items.clear();
    if (Drovik::GamePlaySalvage* group = GamePlaySalvage())
        for (const auto& item : held)
            if (item) group->ReleaseItem(item.get());
    CloseNet();
}

}  // namespace Drovik

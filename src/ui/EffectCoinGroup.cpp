/*
 * Plays a coin burst as one tween sequence: coins waiting hidden at the start point are shown,
 * spread inside a disc, then fly to the end point with staggered starts. The coin list is kept
 * between bursts and grows only when a burst asks for more than it holds. Each burst kills the
 * previous one by id before it touches the shared coins. The amount is handed over by a callback
 * inside the flight, and the save event is raised after the whole sequence.
 */
#include "ui/EffectCoinGroup.h"

#include <cmath>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

std::string EffectCoinGroup::TWEEN_ID() const { return "EffectCoin" + std::to_string(node()->GetInstanceID()); }

void EffectCoinGroup::LocateGroup() { Pool::Set<EffectCoinGroup>(this); }

void EffectCoinGroup::ShowEffect(int32_t addNumber, int32_t coinNumber) {
    engine::Node* from = coinMoveFromT.get();
    engine::Node* to = coinMoveToT.get();
    if (!from || !to) {
        engine::Log::Warning("EffectCoinGroup: no start or end point; no coins");
        return;
    }
    ShowEffect(addNumber, coinNumber, from->transform().position(), to->transform().position());
}

void EffectCoinGroup::ShowEffect(int32_t addNumber, int32_t coinNumber, engine::Vector3 posFrom,
                                 engine::Vector3 posTo) {
    engine::TweenManager& tweens = world().tweens();
    const std::string id = TWEEN_ID();
    // The old burst has to stop first, or its tweens would keep moving the coins that are placed
    // again below.
    tweens.Kill(id);
    std::erase_if(m_ListCoin, [](const engine::Ref<engine::Node>& coin) { return !coin.get(); });
    while (static_cast<int32_t>(m_ListCoin.size()) < coinNumber) {
        engine::Node* coin = world().templates().Instantiate(coinPrefab, node());
        if (!coin) {
            engine::Log::Warning("EffectCoinGroup: no coin template '" + coinPrefab + "'");
            break;
        }
        coin->transform().SetLocalScale({1, 1, 1});
        coin->transform().SetLocalPosition({1, 1, 1});
        m_ListCoin.emplace_back(coin);
    }
    // Every coin is reset, not just those about to fly: after a cut-off burst of 10, a burst of 4
    // must not leave the other 6 visible.
    for (const auto& ref : m_ListCoin) {
        engine::Node* coin = ref.get();
        coin->transform().SetPosition(posFrom);
        coin->SetActive(false);
    }
    const size_t shown = std::min(m_ListCoin.size(), static_cast<size_t>(std::max(coinNumber, 0)));
    engine::Random& random = world().random();
    engine::Sequence spread = tweens.CreateSequence();
    engine::Sequence flight = tweens.CreateSequence();
    for (size_t k = 0; k < shown; ++k) {
        engine::Node* coin = m_ListCoin[k].get();
        coin->SetActive(true);
        // A point of the unit disc, uniform over its area.
        const float angle = random.Range(0.0f, 6.2831853f);
        // The square root evens out the density: a draw of 0.25 gives half the radius, and that
        // inner disc holds a quarter of the area.
        const float radius = std::sqrt(random.value()) * spawnRadius;
        const engine::Vector3 spot{posFrom.x + radius * std::cos(angle), posFrom.y + radius * std::sin(angle), posFrom.z};
        spread.Join(tweens.Move(coin, spot, timeFly * SPREAD_SHARE).SetEase(engine::Ease::OutQuart));
        engine::Ref<engine::Node> held(coin);
        flight.Insert(static_cast<float>(k + 1) * COIN_GAP, tweens.Move(coin, posTo, timeFly)
                                                                 .SetEase(engine::Ease::OutQuart)
                                                                 .OnComplete([held] {
                                                                     if (engine::Node* c = held.get()) c->SetActive(false);
                                                                 }));
    }
    engine::Ref<EffectCoinGroup> self(this);
    // With the default flight time this runs at 0.52 s, as the first coin lands (start 0.02 s,
    // flight 0.5 s); later coins are still in the air.
    flight.InsertCallback(timeFly + COIN_GAP, [self, addNumber] {
        if (EffectCoinGroup* group = self.get(); group && group->actionAddGold) group->actionAddGold(addNumber);
    });
    tweens.CreateSequence()
        .Append(spread)
        .Append(flight)
        .AppendCallback([] { EventController::RaiseEvent(EventName::SAVE_DATA); })
        .SetId(id);
}

}  // namespace Drovik

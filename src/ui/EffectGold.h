#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Image;
class Node;
struct Sprite;
}  // namespace engine

namespace Drovik {

/// Sends icons flying from where a reward was earned to the counter this spawner sits on. The
/// icons are pooled: each flight reuses an idle one (moved under the caller's parent) and gives
/// it back, hidden, when it lands, so nothing is made while icons fly once the pool has grown.
class EffectGold : public _BaseBehaviour {
public:
    /// Icons made before the first flight: one reward's burst.
    static constexpr int32_t POOL_START = 10;
    /// A flight's distance is taken as at least this (world units), so an icon that starts at
    /// its counter still lands in a bounded time instead of dividing by nothing.
    static constexpr float MIN_FLIGHT_DISTANCE = 1.0f;
    /// The extra random flight time is drawn from 0 up to this.
    static constexpr float MAX_EXTRA_SECONDS = 0.9f;
    static constexpr float HOP_SECONDS = 0.1f;
    static constexpr float SHRINK_SECONDS = 0.1f;

    /// The icon every flight copies: its picture, colour and (for the one-icon form) look.
    engine::Ref<engine::Image> coinImage;

    /// One dropped coin under `trans`, drawn below its siblings.
    void SpawnEffect(engine::Vector3 pos, engine::Node* trans);
    /// `number` icons of `coinImage`'s picture.
    void SpawnEffect(int32_t number, engine::Vector3 pos, engine::Node* trans);
    /// `number` icons showing the picture `spr` (the coin's when empty or unknown), flying to
    /// `transTo`, or to this spawner without one.
    void SpawnEffect(int32_t number, engine::Vector3 pos, engine::Node* trans, const std::string& spr,
                     engine::Node* transTo);

    /// The base flight time: `k` over the distance (with its floor), before the random extra.
    static float BaseFlightSeconds(float distance, float k);
    /// Icons in the air now.
    int32_t FlyingCount() const;
    /// The pool: every icon made so far, flying (active) or idle.
    const std::vector<engine::Ref<engine::Node>>& Icons() const { return m_icons; }

protected:
    void Awake() override;

private:
    struct Form {
        float scale;
        float jitterX;
        float jitterY;
        float k;
        bool firstSibling;
    };
    void Fly(const Form& form, engine::Vector3 pos, engine::Node* trans,
             const std::shared_ptr<const engine::Sprite>& sprite, engine::Node* transTo);
    engine::Node* TakeIcon();
    engine::Node* MakeIcon();

    std::vector<engine::Ref<engine::Node>> m_icons;
};

}  // namespace Drovik

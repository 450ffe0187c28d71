#pragma once
#include <string>
#include <vector>

#include "engine/CircleCollider2D.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "modes/SalvageTool.h"

namespace Drovik {

/// The net: opens wide on its first catch, gathers what it touches for 0.2 s of real time,
/// then is dragged back with all of it.
class Nest : public SalvageTool {
public:
    static constexpr float OPEN_FACTOR = 5;
    static constexpr float GATHER_SECONDS = 0.2f;

    /// Held items, in catch order.
    std::vector<engine::Ref<ItemSalvage>> items;
    /// The collider's radius at rest.
    float m_scale = 0;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::Ref<engine::SpriteRenderer> openSpr;
    engine::Ref<engine::CircleCollider2D> collider2d;

    /// Delivers every held item in catch order, then closes the net.
    void ResetState() override;

protected:
    void Awake() override;
    void OnMove() override;
    void OnCollect(ItemSalvage* caught) override;
    void OnReturn() override;
    void OnReset() override { ResetOnArrival(); }
    void ReleaseItems() override;

private:
    void CloseNet();
    /// The identifier of this net's catch effects and delayed return.
    std::string TweenId() const;
};

}  // namespace Drovik

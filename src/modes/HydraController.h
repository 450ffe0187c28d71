#pragma once
#include <cstdint>

#include "battle/IOnStats.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class EntityController;
class IAnimation;

namespace Drovik {

/// The hydra's heads: three, one lost at each third of its hit points, each loss followed by
/// 1.1 s of real time in which nothing can hurt it. The animation suffix follows the heads.
class HydraController : public _BaseBehaviour, public IOnStats {
public:
    static constexpr int32_t TOTAL_HEAD = 3;
    /// Real seconds of invincibility after a head is lost.
    static constexpr float HEAD_LOSS_INVINCIBLE = 1.1f;

    int32_t numHead = TOTAL_HEAD;

    /// The entity of the same object.
    EntityController* Entity();
    void OnInitStat() override;
    void OnUpdateStat() override;
    /// Loses one head when fewer than the heads left are wanted (one per call, however many
    /// thresholds a hit crossed); `loseHead` tells whether it did.
    void SetupNumHead(int32_t num, bool& loseHead);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IAnimation* Animator();
    void KillHeadTimer();

    engine::Ref<EntityController> m_Entity;
    // The running head-loss timer; 0 when none runs.
    int m_Tween = 0;
};

}  // namespace Drovik

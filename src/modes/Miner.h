#pragma once
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "features/research/SalvageToolType.h"
#include "modes/MineState.h"

namespace Drovik {

class SalvageTool;

/// A salvage launcher: swings while its tool rests and fires the tool along its angle.
class Miner : public _BaseBehaviour {
public:
    engine::Ref<SalvageTool> salvageTool;
    /// Not used.
    std::vector<engine::Vector3> angles;
    /// Swing rate; 0 holds the launcher still.
    float speed = 5;
    /// Swing amplitude, degrees.
    float angleMax = 70;
    /// Swing phase; kept across shots.
    float timeScaled = 0;

    /// Takes one tool of the selected type from the stock, sets the state Shoot and refreshes
    /// the HUD's tool buttons; the launchers then send their tool out.
    virtual void Shoot();
    /// Puts its tool back at rest, Idle.
    void OnDeactive();
    /// The shared tool state of the salvage group (Idle without a group).
    MineState mineState() const;

protected:
    /// The swing: a fixed 0.03 of phase per physics step, not time-based.
    void FixedUpdate() override;
    /// The line from `from` to the tool, on the launcher's own line renderer.
    void DrawLine(engine::Vector3 from);
};

/// The hook's launcher.
class HookController : public Miner {
public:
    void Shoot() override;

protected:
    void Update() override;
};

/// The net's launcher.
class NestController : public Miner {
public:
    void Shoot() override;

protected:
    void Update() override;
};

/// The vacuum's launcher; its line starts at `trans`.
class VacuumController : public Miner {
public:
    engine::Ref<engine::Node> trans;
    void Shoot() override;

protected:
    void Update() override;
};

}  // namespace Drovik

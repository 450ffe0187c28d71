#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"

namespace Drovik {

/// Drops a reward crate into the battle view every `maxTime` seconds of play once the player is
/// past `GATE_LEVEL`. A plain scene component: nothing registers or saves it, so its timer
/// starts afresh with the scene.
class CrateController : public _BaseBehaviour {
public:
    static constexpr int32_t GATE_LEVEL = 10;
    static constexpr float INTERVAL_SECONDS = 180;
    /// A crate's x keeps this far inside the camera's left and right edges.
    static constexpr float EDGE_MARGIN = 0.2f;
    /// The spawns remembered for the no-three-in-a-row rule.
    static constexpr size_t TRACK_LENGTH = 3;

    /// The crate templates; the spawn draws between the first two.
    std::vector<std::string> cratePrefabs;
    /// Seconds of play until the next crate.
    float time = INTERVAL_SECONDS;
    float maxTime = INTERVAL_SECONDS;
    /// The template indices of the last crates spawned, oldest first.
    std::vector<int32_t> ListTrack;

    /// Drops one crate from the top edge of the battle camera's view; the crate's object, or
    /// nullptr (logged) when there is no template or no camera.
    engine::Node* SpawnCrate();
    /// The template a draw of `drawn` becomes, noted in `ListTrack`: a third of the same in a row
    /// is turned into the other one (when there is another).
    int32_t TrackTemplate(int32_t drawn);

protected:
    void Update() override;

private:
    int32_t TemplateCount() const;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <vector>

#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/TextMesh.h"

/// The level of a battle object and the fan-out of level and stat changes to its components.
class NonEntityController : public Drovik::_BaseBehaviour {
public:
    /// Shows the level, when set.
    engine::Ref<engine::TextMesh> txtLevel;
    int32_t level = 0;

    int32_t Level() const { return level; }
    /// Stores the level, writes it into `txtLevel`, then tells every `IOnUpLevel` under the
    /// object (this one included when it is one).
    void SetLevel(int32_t level);
    void UpLevel() { SetLevel(level + 1); }
    /// `OnInitStat` of every `IOnStats` under the object; the spawner calls it once, after
    /// setting the id, the kind and (for a merge ship) the level.
    void InitStats();
    /// `OnUpdateStat` of every `IOnStats` under the object; the stat owners call it.
    void UpdateStats();

    /// The hooks under the object, gathered on first use and kept for the object's life.
    const std::vector<engine::Ref<IOnUpLevel>>& onUpLevels();
    const std::vector<engine::Ref<IOnStats>>& onStats();

private:
    bool m_upLevelsGathered = false;
    bool m_statsGathered = false;
    std::vector<engine::Ref<IOnUpLevel>> m_onUpLevels;
    std::vector<engine::Ref<IOnStats>> m_onStats;
};

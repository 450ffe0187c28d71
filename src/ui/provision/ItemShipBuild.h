#pragma once
#include <cstdint>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "features/provision/ShipBuildingData.h"

namespace engine {
class Image;
}  // namespace engine

namespace Drovik {

/// One ship of the ship-building carousel.
class ItemShipBuild : public _BaseBehaviour {
public:
    static constexpr float SELECT_SCALE = 1.3f;
    static constexpr float SELECT_ALPHA = 1;
    static constexpr float DESELECT_ALPHA = 0.5f;

    /// Position in the carousel's list; -1 for the two blank spacers.
    int32_t id = -1;
    ShipBuildingData data;
    engine::Ref<engine::Image> icon;
    /// Seconds of the select and deselect tweens.
    float time = 0.3f;

    /// The recipe's ship is owned.
    bool isUnlock() const;
    /// Shows the recipe's icon, deselected.
    void SetData(const ShipBuildingData& recipe, int32_t position);
    /// Grows the cell and lights its icon; the last of select and deselect wins.
    void OnSelect();
    void OnDeSelect();
    void KillTween();
    /// Paints the icon black: the locked look once every ship is built.
    void SetHidden();

private:
    std::string TweenId(const char* prefix) const;
    void Play(const char* prefix, float scale, float alpha);
};

}  // namespace Drovik

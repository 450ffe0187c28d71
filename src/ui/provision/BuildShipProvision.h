#pragma once
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "features/provision/ShipBuildingData.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace Drovik {

class ItemShipBuild;
class PlayerShipConfig;
class ProvisionConfig;
class UiKit;

/// The ship-building tab of the provision popup: a carousel of the ships not owned yet, the
/// owned and needed amount of each material for the selected one, its skill text, and a build
/// button shown only while every material suffices.
class BuildShipProvision : public _BaseBehaviour {
public:
    static constexpr const char* RED = "<color=#FF333F>{0}</color>/{1}";
    static constexpr const char* GREEN = "<color=#BBFF2B>{0}</color>/{1}";
    static constexpr const char* SNAP_TO = "SNAP_TO";
    static constexpr const char* SELECT_EFFECT = "SELECT_EFFECT";
    static constexpr float SNAP_SECONDS = 0.3f;
    static constexpr float GLOW_SCALE = 1.15f;
    static constexpr float GLOW_ALPHA = 0.4f;
    static constexpr float GLOW_SECONDS = 0.3f;
    /// The template name of the carousel cell that `Build` registers.
    static constexpr const char* CELL_TEMPLATE = "ItemShipBuild";

    /// Template name of the carousel cell (an `ItemShipBuild` at its root).
    std::string itemShipBuild;
    engine::Ref<engine::Node> trans;
    /// One cell per recipe, in table order; a cell's `id` is its position here.
    std::vector<engine::Ref<ItemShipBuild>> listItem;
    engine::Ref<engine::Text> txtWood, txtSteel, txtCopper, txtAluminum, txtDescription;
    engine::Ref<engine::Button> btnBuild, btnR, btnL;
    engine::Ref<engine::RectTransform> contentPanel, scrollRect;
    engine::Ref<engine::RectTransform> effectRect;
    engine::Ref<engine::Image> effectImg, rank;
    engine::Ref<ItemShipBuild> itemSelect;
    engine::Vector2 cache;
    engine::Ref<engine::Node> groupObj, groupLockObj;

    /// The view with its carousel, texts and buttons under `parent`, not yet filled (`Init`).
    static BuildShipProvision* Build(UiKit& kit, engine::Node& parent);

    /// The selected recipe; an empty one without a selection.
    const ShipBuildingData& dataBuild() const;
    static const PlayerShipConfig* shipConfig();
    static const ProvisionConfig* provConfig();

    /// One cell per recipe (shown while its ship is not owned) between two blank spacers.
    void Init();
    /// Refreshes the selection, the material texts, the skill text and the build button.
    void SetData();
    /// Brings `target` to the viewport's origin over `time` seconds.
    void SnapTo(engine::RectTransform* target, float time);
    /// The selected ship's rank badge and a glow in its grade's colour.
    void SelectEffect();

    // The buttons' actions.
    void OnNext() { Step(+1); }
    void OnPrevious() { Step(-1); }
    void OnBuild();

protected:
    void OnEnable() override;

private:
    void Step(int direction);
    void Select(ItemShipBuild* cell, float snapSeconds);
    ItemShipBuild* Spacer();
    bool m_wired = false;
};

}  // namespace Drovik

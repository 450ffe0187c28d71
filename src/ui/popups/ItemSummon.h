#pragma once
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "features/shop/ItemSummonData.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Drovik {

class UiKit;

/// One summoned item: its grade's frame and its picture.
class ItemSummon : public _BaseBehaviour {
public:
    static constexpr float AIRCRAFT_ICON_SCALE = 2;
    static constexpr float GEAR_ICON_SCALE = 0.6f;

    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> iconImage;

    /// A cell of `UiStyle::ITEM_CELL` at `position` under `parent`.
    static ItemSummon* Build(UiKit& kit, engine::Node& parent, const std::string& name, engine::Vector2 position);

    /// The grade's square frame and the item's picture: an aircraft's at twice its size, a
    /// weapon's or armour's at 0.6; any other gear keeps its pictures and is only resized.
    void SetData(const ItemSummonData& result);
    /// Both pictures (a missing one shows its plain shape), the icon sized to its picture and
    /// scaled by `scale`.
    void SetData(const std::string& frame, const std::string& icon, float scale);
};

}  // namespace Drovik

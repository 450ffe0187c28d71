/*
 * Builds the small cell for one summoned item and fills it from a summon result. The frame image
 * sits on the cell's own node and the icon on a child, so scaling the icon leaves the frame alone.
 * A result first becomes a grade, a sprite name and a scale through the config tables; the second
 * SetData then draws both pictures, and the grade's colour is applied last if no frame picture was
 * found.
 */
#include "ui/popups/ItemSummon.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/Image.h"
#include "engine/Node.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

ItemSummon* ItemSummon::Build(UiKit& kit, engine::Node& parent, const std::string& name, engine::Vector2 position) {
    engine::Node* node = UiKit::Box(parent, name, position, UiStyle::ITEM_CELL);
    auto* cell = node->AddComponent<ItemSummon>();
    cell->frameImage = kit.Picture(*node, {}, UiStyle::GRADE[0]);
    cell->frameImage->raycastTarget = false;
    engine::Node* icon = UiKit::Box(*node, "icon", {0, 0}, UiStyle::ITEM_CELL_PICTURE);
    cell->iconImage = kit.Picture(*icon, {}, UiStyle::TEXT);
    cell->iconImage->raycastTarget = false;
    return cell;
}

void ItemSummon::SetData(const ItemSummonData& result) {
    const auto config = Config();
    const auto data = config ? config->dataConfig : nullptr;
    std::optional<Grade> grade;
    std::string icon;
    float scale = 1;
    // The summon type is tested before the gear type, so an aircraft result never has its `type`
    // read. When a config table is absent, the grade stays unset and the cell is still drawn, with
    // plain shapes.
    if (result.typeSum == SummonType::Aircraft) {
        if (data && data->aircraftConfig) {
            grade = data->aircraftConfig->GetAircraftRarity(result.id);
            icon = data->aircraftConfig->GetAircraftSpr(result.id);
        }
        scale = AIRCRAFT_ICON_SCALE;
    } else if (result.type == GearType::Weapon || result.type == GearType::Armor) {
        const bool isWeapon = result.type == GearType::Weapon;
        if (data && data->gearConfig) {
            grade = isWeapon ? data->gearConfig->GetWeaponRarity(result.id) : data->gearConfig->GetArmorRarity(result.id);
            icon = isWeapon ? data->gearConfig->GetWeaponSpr(result.id) : data->gearConfig->GetArmorSpr(result.id);
        }
        scale = GEAR_ICON_SCALE;
    } else {
        if (iconImage) iconImage->SetNativeSize();
        return;
    }
    const GearRarityData* rarity =
        grade && config && config->shopSummonConfig ? config->shopSummonConfig->GetRarityData(*grade) : nullptr;
    SetData(rarity ? rarity->squareFrame : std::string(), icon, scale);
    // Without its frame picture the cell still shows the grade by its colour.
    constexpr int LAST_GRADE = static_cast<int>(std::size(UiStyle::GRADE)) - 1;
    // GRADE has seven entries, so the index is held to 0..6: a grade numbered 9 would take colour
    // 6, and an unset grade counts as Common. This must follow the SetData call above, which
    // decides whether the frame has a sprite.
    const int gradeIndex = std::clamp(static_cast<int>(grade.value_or(Grade::Common)), 0, LAST_GRADE);
    if (frameImage && !frameImage->sprite) frameImage->color = UiStyle::GRADE[gradeIndex];
}

void ItemSummon::SetData(const std::string& frame, const std::string& icon, float scale) {
    UiKit kit(world());
    if (engine::Image* image = frameImage.get()) kit.Picture(*image->node(), frame, UiStyle::GRADE[0]);
    if (engine::Image* image = iconImage.get()) {
        kit.Picture(*image->node(), icon, UiStyle::TEXT);
        // Without a sprite there is no native size to take, so the icon keeps its current box; the
        // scale applies either way.
        if (image->sprite) image->SetNativeSize();
        image->node()->transform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace Drovik

/*
 * Drives one carousel cell: its recipe, its icon and the tweens that make it stand out or recede.
 * Selecting and deselecting share Play, which stops both kinds of tween before starting its own,
 * so they never pull the cell two ways. Whether the ship is owned is looked up in the battle data
 * on each call, not stored.
 */
#include "ui/provision/ItemShipBuild.h"

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "state/BattleSaveData.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

bool ItemShipBuild::isUnlock() const { return BattleData()->dictPlayerShip.contains(data.id); }

void ItemShipBuild::SetData(const ShipBuildingData& recipe, int32_t position) {
    data = recipe;
    id = position;
    if (engine::Image* image = icon.get()) UiKit(world()).Picture(*image->node(), data.shipSpr, UiStyle::TEXT);
    OnDeSelect();
}

// The instance id keeps cells apart: "SELECT" on node 42 gives "SELECT42", so killing it leaves
// other cells' tweens running.
std::string ItemShipBuild::TweenId(const char* prefix) const {
    return prefix + std::to_string(node()->GetInstanceID());
}

void ItemShipBuild::KillTween() {
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(TweenId("SELECT"));
    tweens.Kill(TweenId("DE_SELECT"));
}

void ItemShipBuild::Play(const char* prefix, float scale, float alpha) {
    KillTween();
    engine::TweenManager& tweens = world().tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Scale(node(), scale, time));
    if (engine::Image* image = icon.get()) sequence.Join(tweens.Fade(image, alpha, time));
    sequence.SetId(TweenId(prefix));
}

void ItemShipBuild::OnSelect() { Play("SELECT", SELECT_SCALE, SELECT_ALPHA); }

void ItemShipBuild::OnDeSelect() { Play("DE_SELECT", 1, DESELECT_ALPHA); }

void ItemShipBuild::SetHidden() {
    if (engine::Image* image = icon.get()) {
        // The alpha is carried over, so blackening keeps the icon's current dimming.
        const float alpha = image->color.a;
        image->color = engine::Color::black();
        image->color.a = alpha;
    }
}

}  // namespace Drovik

/*
 * Swaps the battle background with a fade. The two public methods only pick a sprite set; ChangeTo
 * adds the new background, tints the grid and retires the old one.
 */
#include "ui/BackgroundAnim.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "state/GameConfig.h"
#include "state/IslandSpriteData.h"

namespace Drovik {

void BackgroundAnim::BackgroundChange() {
    // An index without a set leaves the background as it is.
    if (const IslandSpriteData* set = Config()->GetIslandSpriteData(Game()->BgIndex)) ChangeTo(*set);
}

void BackgroundAnim::BackgroundChangeHydra() { ChangeTo(Config()->hydraBackground); }

void BackgroundAnim::ChangeTo(const IslandSpriteData& set) {
    engine::Node* holder = bgHolder.get();
    if (!holder) return;
    // Read before the clone is made, since the clone then takes over the first place.
    engine::Node* previous = holder->children().empty() ? nullptr : holder->children().front().get();
    engine::Node* next = world().templates().Instantiate(set.bgPrefab, holder);
    if (!next) {
        engine::Log::Error("BackgroundAnim: no background template " + set.bgPrefab);
        return;
    }
    next->transform().SetLocalPosition({});
    next->SetAsFirstSibling();
    engine::TweenManager& tweens = world().tweens();
    if (engine::SpriteRenderer* grid = gridImage.get())
        tweens.ColorTo(grid, set.colorGrid, FADE_SECONDS).SetUnscaled(true);
    if (!previous) return;
    for (engine::SpriteRenderer* sprite : previous->GetComponentsInChildren<engine::SpriteRenderer>(true))
        tweens.Fade(sprite, 0, FADE_SECONDS).SetUnscaled(true);
    // Destroys the old background once its fade has had its time. The Ref comes up empty if the
    // node went earlier, and a further change meanwhile schedules its own call for its own node.
    tweens.DelayedCall(FADE_SECONDS, [old = engine::Ref<engine::Node>(previous)] {
        if (engine::Node* gone = old.get()) gone->world().Destroy(gone);
    }, true).SetTarget(engine::Ref<engine::Node>(previous));
}

}  // namespace Drovik

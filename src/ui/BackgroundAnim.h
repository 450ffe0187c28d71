#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "ui/ScrollBackground.h"

namespace Drovik {

class IslandSpriteData;

/// The battle background: a change clones the next set's background as the holder's first
/// child and, on real time, tints the grid to the set's colour and fades the old background
/// out, which then goes.
class BackgroundAnim : public _BaseBehaviour {
public:
    static constexpr float FADE_SECONDS = 2;

    /// Parent of the background sets; the first child is the newest.
    engine::Ref<engine::Node> bgHolder;
    /// The grid image tinted with each set's colour; optional.
    engine::Ref<engine::SpriteRenderer> gridImage;
    /// The scrolling grid; optional. The expeditions stop it while their opponent stands.
    engine::Ref<ScrollBackground> gridAnim;

    /// To the set of the current background index.
    void BackgroundChange();
    /// To the hydra expedition's set.
    void BackgroundChangeHydra();

private:
    void ChangeTo(const IslandSpriteData& set);
};

}  // namespace Drovik

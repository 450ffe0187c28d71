#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace Drovik {

/// Shows its frames one after another, `fps` a second of game time (it stops with the time
/// scale), on the sprite renderer and the interface image of its object, whichever exist.
class LoopFrames : public engine::Component {
public:
    int32_t fps = 60;
    std::vector<std::shared_ptr<const engine::Sprite>> listFrames;

protected:
    void Start() override;
    void Update() override;

private:
    int32_t m_Count = 0;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::Image> m_Image;
    float m_LastTime = 0;
};

}  // namespace Drovik

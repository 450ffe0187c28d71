/*
 * Cycles through a list of sprites: Start looks up the targets and Update advances them by game
 * time.
 */
#include "core/LoopFrames.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace Drovik {

void LoopFrames::Start() {
    m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
    m_Image = GetComponent<engine::Image>();
}

void LoopFrames::Update() {
    if (listFrames.empty()) return;
    const float now = engine::Time::time();
    // At most one frame is shown per update, so a slow update delays the animation instead of
    // skipping frames.
    if (now - m_LastTime < 1.0f / static_cast<float>(fps)) return;
    m_LastTime = now;
    const auto index = static_cast<size_t>(m_Count) % listFrames.size();
    m_Count = static_cast<int32_t>(index) + 1;
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.get()) renderer->sprite = listFrames[index];
    if (engine::Image* image = m_Image.get()) image->sprite = listFrames[index];
}

}  // namespace Drovik

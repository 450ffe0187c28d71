#pragma once
#include <memory>
#include <utility>

#include "engine/AudioClip.h"

namespace Drovik {

/// A sound to play: its clip, whether it loops, and its volume.
struct AudioInfo {
    std::shared_ptr<engine::AudioClip> clip;
    bool isLoop = false;
    float volume = 1.0f;

    AudioInfo() = default;
    AudioInfo(std::shared_ptr<engine::AudioClip> clip_, bool isLoop_, float volume_)
        : clip(std::move(clip_)), isLoop(isLoop_), volume(volume_) {}
};

}  // namespace Drovik

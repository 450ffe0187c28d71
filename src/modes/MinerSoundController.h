#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"

namespace Drovik {

/// The salvage mode's sounds: the tools' and the group's.
class MinerSoundController : public _BaseBehaviour {
public:
    engine::Ref<engine::AudioSource> hookDownAdudio;
    engine::Ref<engine::AudioSource> hookUpAdudio;
    engine::Ref<engine::AudioSource> hookConnectAdudio;
    engine::Ref<engine::AudioSource> netAudio;
    engine::Ref<engine::AudioSource> vaccumAdudio;
    engine::Ref<engine::AudioSource> clearAreaAudio;
    engine::Ref<engine::AudioSource> itemCollect;

    /// Starts `source` when the player's sound is on; a playing source is not restarted, so a
    /// tool may ask every physics step.
    void PlaySound(engine::AudioSource* source);
};

}  // namespace Drovik

/*
 * Starts a sound unless it is missing, switched off by the player or already playing.
 */
#include "modes/MinerSoundController.h"

#include "state/PlayerSecret.h"

namespace Drovik {

void MinerSoundController::PlaySound(engine::AudioSource* source) {
    if (!source || !PlayerData()->isHaveSound || source->isPlaying()) return;
    source->Play();
}

}  // namespace Drovik

#pragma once
#include "engine/Component.h"

namespace engine {

/// A low-pass filter on the sound of its node's source. State only.
class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = 5000;  // Hz
    float lowpassResonanceQ = 1;
};

}  // namespace engine

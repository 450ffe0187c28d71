#pragma once
#include "engine/Component.h"

namespace Drovik {

/// On a burst visual: takes it out of play after `time` seconds of scaled time.
class BurstDestroy : public engine::Component {
public:
    float time = 0;

protected:
    void Update() override;
};

}  // namespace Drovik

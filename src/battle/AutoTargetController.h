#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class IFighter;
class IGetTargetAuto;

/// Feeds every single-target taker on its object with the nearest allowed entity, every frame.
class AutoTargetController : public engine::Component {
public:
    /// The takers on the same object (not its children) and its fighter, gathered at start.
    std::vector<engine::Ref<IGetTargetAuto>> getTargetAutos;
    engine::Ref<IFighter> fighter;

protected:
    void Start() override;
    void Update() override;
};

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class EntityController;
class IFighter;
class IGetTargetsAuto;

/// Feeds every multi-target taker on and below its object with a list of entities, every frame.
class AutoTargetsController : public engine::Component {
public:
    /// The takers on the object and its active descendants, and the fighter on the object,
    /// gathered at start.
    std::vector<engine::Ref<IGetTargetsAuto>> getTargetsAutos;
    engine::Ref<IFighter> fighter;

    /// Logs the number of takers as an error line.
    void test();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<EntityController*> m_found;  // the search result, reused frame to frame
};

#pragma once
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"

namespace Drovik {

/// Offers a pack popup once a day at start-up, from the second session on, when the A/B test
/// turned the suggestion on: the captain pack first, then the villain pack, then the special offer.
class IAPSuggestController : public FeatureController<IAPSuggestController>,
                             public IEventAwake,
                             public IEventStart {
public:
    void BehaviourAwake() override {}
    void BehaviourStart() override;
};

}  // namespace Drovik

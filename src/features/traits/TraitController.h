#pragma once
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/traits/TraitSaveData.h"

namespace Drovik {

/// Owns the trait record.
class TraitController : public FeatureController<TraitController>, public IEventAwake, public IEventStart {
public:
    static constexpr const char* TRAIT_SAVE_DATA = "TRAIT_SAVE_DATA";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<TraitSaveData> traitSaveData;

    /// Loads and publishes the record and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}
};

}  // namespace Drovik

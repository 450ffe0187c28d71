#pragma once
#include <memory>
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "features/traits/TraitSaveData.h"

namespace Drovik {

/// Owns the trait record.
class TraitController : public _BaseBehaviour,
                        public IController,
                        public IEventListener,
                        public IEventAwake,
                        public IEventStart {
public:
    static constexpr const char* TRAIT_SAVE_DATA = "TRAIT_SAVE_DATA";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<TraitSaveData> traitSaveData;

    void LocateController() override;
    bool IsActive() const override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Loads and publishes the record and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}
};

}  // namespace Drovik

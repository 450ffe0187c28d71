#pragma once
#include "engine/Ref.h"
#include "modes/SalvageTool.h"

namespace Drovik {

/// Catches one item and drags it back.
class Hook : public SalvageTool {
public:
    /// The item it holds.
    engine::Ref<ItemSalvage> item;

    /// Delivers the held item, which then leaves the field.
    void ResetState() override;

protected:
    void OnMove() override;
    void OnCollect(ItemSalvage* caught) override;
    void OnReturn() override;
    void OnReset() override { ResetOnArrival(); }
    void ReleaseItems() override;
};

}  // namespace Drovik

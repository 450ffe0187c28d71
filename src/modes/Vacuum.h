#pragma once
#include <vector>

#include "engine/Ref.h"
#include "modes/SalvageTool.h"

namespace Drovik {

/// Sucks in every item it passes, delivering each at contact, and flies on until it leaves
/// the field; then it jumps back.
class Vacuum : public SalvageTool {
public:
    static constexpr float FLIGHT_SECONDS = 0.6f;

    /// Delivered items still flying to the launcher.
    std::vector<engine::Ref<ItemSalvage>> items;
    engine::Ref<engine::Node> vacuumEffect;

    void ResetState() override;

protected:
    void OnMove() override;
    void OnCollect(ItemSalvage* caught) override;
    void OnReturn() override { transform().SetPosition(startPos); }
    void OnReset() override { ResetOnArrival(); }
    void ReleaseItems() override;
};

}  // namespace Drovik

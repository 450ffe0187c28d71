/*
 * Ties the popup to one crate drop by keeping the object together with its spawn number, since the
 * object alone may already carry a newer crate.
 */
#include "ui/popups/PopupCrate.h"

#include "core/TemplateHelper.h"
#include "features/crate/Crate.h"

namespace Drovik {

void PopupCrate::SetData(RewardType type, engine::Node* tapped) {
    rewardType = type;
    crate = tapped;
    const Crate* drop = tapped ? tapped->GetComponent<Crate>() : nullptr;
    m_crateSpawn = drop ? drop->spawn() : 0;
    Show();
}

engine::Node* PopupCrate::TappedCrate() const {
    engine::Node* tapped = crate.get();
    if (!tapped) return nullptr;
    const Crate* drop = tapped->GetComponent<Crate>();
    // Without a Crate component there is no spawn number to compare, so being active decides.
    if (!drop) return tapped->activeSelf() ? tapped : nullptr;
    return drop->IsFalling() && drop->spawn() == m_crateSpawn ? tapped : nullptr;
}

void PopupCrate::DestroyCrate() {
    if (engine::Node* tapped = TappedCrate()) TemplateHelper::Destroy(tapped);
    crate.reset();
}

}  // namespace Drovik

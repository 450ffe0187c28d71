#pragma once
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "ui/BaseToast.h"
#include "ui/ToastNotify.h"

namespace Drovik {

/// The group of the toasts below it, registered in `Pool`.
class ToastGroup : public _BaseBehaviour, public IGroup {
public:
    /// Registers the group and hides every toast.
    void LocateGroup() override;
    /// The toasts below the group that were active when first asked for, in hierarchy order.
    const std::vector<BaseToast*>& ListToast();
    /// The first text toast below the group, inactive ones included.
    ToastNotify* Notify() { return SingleGetChild<ToastNotify>(true); }
    void HideAllToast();

private:
    std::vector<BaseToast*> m_ListToast;
    bool m_Listed = false;
};

}  // namespace Drovik

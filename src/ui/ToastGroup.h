#pragma once
#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "ui/ToastNotify.h"

namespace Drovik {

/// The group of the toasts below it, registered in `Pool`.
class ToastGroup : public _BaseBehaviour, public IGroup {
public:
    void LocateGroup() override { Pool::Set<ToastGroup>(this); }
    /// The first text toast below the group, inactive ones included.
    ToastNotify* Notify() const { return node()->GetComponentInChildren<ToastNotify>(true); }
};

}  // namespace Drovik

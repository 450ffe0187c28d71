/*
 * Registers the toast group and hides its toasts through a list gathered on first use.
 */
#include "ui/ToastGroup.h"

#include "core/Pool.h"
#include "engine/Node.h"

namespace Drovik {

void ToastGroup::LocateGroup() {
    Pool::Set<ToastGroup>(this);
    HideAllToast();
}

const std::vector<BaseToast*>& ToastGroup::ListToast() {
    // A separate flag keeps an empty result from being searched for again.
    if (!m_Listed) {
        m_ListToast = node()->GetComponentsInChildren<BaseToast>();
        m_Listed = true;
    }
    return m_ListToast;
}

void ToastGroup::HideAllToast() {
    for (BaseToast* toast : ListToast()) toast->Hide();
}

}  // namespace Drovik

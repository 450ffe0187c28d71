#pragma once
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// A message that shows without blocking input and hides on its own.
class BaseToast : public _BaseBehaviour {
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    virtual void Show();
    virtual void Hide();

private:
    bool m_IsShowing = false;
};

}  // namespace Drovik

#pragma once
#include <functional>
#include <utility>

#include "battle/BaseEffectActive.h"
#include "battle/ICondition.h"

/// A condition component with a record of type T, named in a skill's description.
template <class T>
class BaseCondition : public BaseEffectActive<T>, public ICondition {
public:
    bool isSuitable = false;

    bool IsSuitable() const override { return isSuitable; }
    void SetSuitableCondition(std::function<void(ICondition*)> callback) override { m_Callback = std::move(callback); }
    void ResetCondition() override {}

protected:
    /// A new state is stored and reported; the same state again does nothing.
    void SetSuitable(bool value) {
        if (value == isSuitable) return;
        isSuitable = value;
        if (m_Callback) m_Callback(this);
    }

private:
    std::function<void(ICondition*)> m_Callback;
};

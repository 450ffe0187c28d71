#pragma once
#include <functional>

/// One condition of a skill: holds or not, and reports each change of its state.
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsSuitable() const = 0;
    virtual void SetSuitableCondition(std::function<void(ICondition*)> callback) = 0;
    /// Back to its starting state, without a report.
    virtual void ResetCondition() = 0;
};

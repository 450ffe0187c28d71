#pragma once
#include <any>

/// A sub-effect component named in an effect or skill description: given its record, then
/// started.
class IEffectBattle {
public:
    virtual ~IEffectBattle() = default;
    /// The record as the description holds it: a `std::shared_ptr` of the sub-effect's record
    /// type, or empty.
    virtual void SetInfo(const std::any& data) = 0;
    virtual void ActiveEffect() = 0;
};

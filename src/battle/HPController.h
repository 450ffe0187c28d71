#pragma once
#include <functional>

#include "core/ProcessController.h"

/// A float hit-point bar that eases toward each new value, drawn by scaling its width.
class HPController : public Drovik::Base::Controller::ProcessController {
public:
    /// Called once when the shown value reaches exactly 0, then cleared.
    std::function<void()> die;

    float CurrentHP() const { return currentValue; }
    /// Eases to the value.
    void SetCurrentHP(float value) { EditValue(value); }
    float HP() const { return maxValue; }
    /// A new maximum, shown full at once.
    void SetHP(float HP);
    /// Eases down (a negative amount heals).
    void TakeDamage(float damage) { EditValue(currentValue - damage); }
    /// Eases up (a negative amount damages).
    void Heal(float heal) { EditValue(currentValue + heal); }
    /// Full at once.
    void ResetHP() { SetValue(maxValue); }
    void OnUpdate(float value) override;
};

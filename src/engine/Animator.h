#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {

/// Plays an `AnimatorController`: triggers and bools move it between states, and each state's
/// animation events reach `onEvent` with their function names. Runs on scaled time unless
/// `unscaledTime`. Becoming active starts over from the default state, triggers cleared.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    /// Animation events, by function name, as their times are crossed.
    Signal<const std::string&> onEvent;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }

    /// Set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// Every trigger set, in order (tests read it).
    const std::vector<std::string>& triggerLog() const { return m_triggerLog; }

    /// Jumps to a state (logged and ignored when the controller has none of that name).
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return m_state; }
    bool IsInState(const std::string& state) const { return m_state == state; }
    /// Seconds into the current state, and the same over its duration (past 1 once held).
    float stateTime() const { return static_cast<float>(m_time); }
    float normalizedTime() const;

    void OnEnable() override;
    void Update() override;

private:
    const AnimatorController::State* Current() const;
    void TakeTransition();

    std::shared_ptr<const AnimatorController> m_controller;
    std::string m_state;
    double m_time = 0;
    bool m_applied = false;
    std::unordered_map<std::string, bool> m_triggers;
    std::unordered_map<std::string, bool> m_bools;
    std::vector<std::string> m_triggerLog;
};

}  // namespace engine

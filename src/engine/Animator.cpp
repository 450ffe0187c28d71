/*
 * Advances a state machine once per frame. `Update` first takes at most one transition, then moves
 * the clock, collects the events it crossed, follows `next` when the state has ended, and raises
 * the events last. `m_applied` tells whether the state's opening moment has already been played.
 */
#include "engine/Animator.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Timeline.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    // Triggers and bools survive a change of controller; only the state and its clock start over.
    m_state = m_controller ? m_controller->defaultState : std::string();
    m_time = 0;
    m_applied = false;
}

void Animator::SetTrigger(const std::string& name) {
    m_triggers[name] = true;
    m_triggerLog.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { m_triggers.erase(name); }

bool Animator::GetTrigger(const std::string& name) const {
    auto it = m_triggers.find(name);
    return it != m_triggers.end() && it->second;
}

void Animator::SetBool(const std::string& name, bool value) { m_bools[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

const AnimatorController::State* Animator::Current() const {
    return m_controller ? m_controller->FindState(m_state) : nullptr;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorController::State* s = m_controller ? m_controller->FindState(state) : nullptr;
    if (!s) {
        Log::Warning("Animator state not found: \"" + state + "\"");
        return;
    }
    m_state = s->name;
    m_time = static_cast<double>(normalizedTime) * s->duration;
    // Starting at 0 leaves the opening events still to fire; starting further in skips those
    // already passed.
    m_applied = normalizedTime > 0;
}

float Animator::normalizedTime() const {
    const AnimatorController::State* s = Current();
    if (!s || s->duration <= 0) return 0;
    return static_cast<float>(m_time / s->duration);
}

void Animator::OnEnable() {
    m_triggers.clear();
    // Setting the same controller again rewinds to the default state; the bools keep their values.
    if (m_controller) SetController(m_controller);
}

void Animator::TakeTransition() {
    // The first match in list order wins, and only the trigger of the transition taken is used up.
    // A bool transition into the current state is passed over, or it would restart that state
    // every frame; a trigger may restart it. A bool never set counts as false.
    for (const auto& t : m_controller->transitions) {
        if (!t.from.empty() && t.from != m_state) continue;
        if (!t.trigger.empty()) {
            if (!GetTrigger(t.trigger)) continue;
            m_triggers.erase(t.trigger);
        } else if (GetBool(t.boolParameter) != t.boolValue || m_state == t.to) {
            continue;
        }
        Play(t.to);
        return;
    }
}

void Animator::Update() {
    if (!m_controller) return;
    TakeTransition();
    const AnimatorController::State* s = Current();
    if (!s) return;
    const double dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    // Transitions are taken before this, so a trigger still changes the state while time stands
    // still.
    if (dt <= 0) return;
    // Starting from -1 puts events at time 0 inside the first step.
    const double from = m_applied ? m_time : -1.0;
    m_applied = true;
    m_time += dt;
    std::vector<std::string> fired;
    bool ended = false;
    if (s->duration <= 0) {
        // A state without length fires its events once, on its first step, even if it loops.
        if (from < 0)
            for (const auto& e : s->events) fired.push_back(e.function);
        ended = true;
    } else {
        CrossTimeline(s->events, s->duration, s->loop, from, m_time,
                      [&](const AnimatorController::Event& e) { fired.push_back(e.function); }, [&] { ended = true; });
    }
    if (ended && !s->loop && !s->next.empty()) {
        // Read before `Play` resets the clock. With a duration of 0.5 and a time of 0.6, the next
        // state starts 0.1 in.
        double leftover = m_time - s->duration;
        Play(s->next);
        m_time = leftover > 0 ? leftover : 0;  // its events from 0 fire on the next frame
    }
    // Raised once the state is settled, so a handler that calls `Play` has the last word.
    for (const auto& f : fired) onEvent.Invoke(f);
}

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A UI/world animator's states and how it moves between them, from data
/// (`data/animators.json`) or built in code. A state plays for `duration` seconds, fires its
/// animation events (named functions) on the way, and then loops, holds, or goes on to `next`.
struct AnimatorController {
    struct Event {
        std::string function;
        float time = 0;
    };
    struct State {
        std::string name;
        float duration = 1;
        bool loop = false;
        std::string next;  // "" holds the last frame (or loops)
        std::vector<Event> events;
    };
    /// A move to `to` from `from` ("" = any state) when the trigger is set, or when the bool
    /// parameter has the value.
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::string boolParameter;
        bool boolValue = true;
    };

    std::string name;
    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;

    const State* FindState(const std::string& stateName) const;

    /// {"default": "Idle", "states": {"Idle": {"duration": 1, "loop": true},
    ///  "Play": {"duration": 0.5, "next": "Idle", "events": [{"function": "OnShown", "time": 0.5}]}},
    ///  "transitions": [{"trigger": "Play", "to": "Play"}, {"bool": "open", "value": true, "from": "Idle", "to": "Open"}]}
    /// nullptr when malformed (a transition or default naming no state, an event past its state).
    static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const nlohmann::json& entry);
};

}  // namespace engine

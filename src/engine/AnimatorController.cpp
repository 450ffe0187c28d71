/*
 * Builds an animator's state table from JSON and looks states up by name. `FromJson` reads all
 * states first and only then checks the names that refer to them, so a state may point to one
 * listed later. A single bad value rejects the whole controller, so the caller never gets half of
 * one.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/JsonValues.h"

namespace engine {

// The pointer goes into `states` and holds only while that vector is unchanged.
const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("states") || !entry["states"].is_object()) return nullptr;
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // A missing key is fine and leaves the default; only a value of another type fails.
    auto text = [](const nlohmann::json& obj, const char* key, std::string& out) {
        if (!obj.contains(key)) return true;
        if (!obj[key].is_string()) return false;
        out = obj[key].get<std::string>();
        return true;
    };
    const auto& states = entry["states"];
    for (auto it = states.begin(); it != states.end(); ++it) {
        const auto& s = it.value();
        State state{it.key(), 1, false, "", {}};
        if (!s.is_object()) return nullptr;
        // Read before the events, whose times are checked against it. A duration of 0 is accepted
        // and then allows events only at time 0.
        if (s.contains("duration") && (!ReadFloat(s["duration"], state.duration) || state.duration < 0)) return nullptr;
        if (s.contains("loop")) {
            if (!s["loop"].is_boolean()) return nullptr;
            state.loop = s["loop"].get<bool>();
        }
        if (!text(s, "next", state.next)) return nullptr;
        if (s.contains("events")) {
            if (!s["events"].is_array()) return nullptr;
            for (const auto& e : s["events"]) {
                Event ev;
                if (!e.is_object() || !text(e, "function", ev.function) || ev.function.empty() || !e.contains("time") ||
                    !ReadFloat(e["time"], ev.time) || ev.time < 0 || ev.time > state.duration)
                    return nullptr;
                state.events.push_back(std::move(ev));
            }
            // Events may be listed in any order; those at the same time keep their listed order.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        }
        c->states.push_back(std::move(state));
    }
    if (!text(entry, "default", c->defaultState)) return nullptr;
    // JSON objects iterate by key, not in file order: with "Play" written before "Idle", the
    // default becomes "Idle".
    if (c->defaultState.empty() && !c->states.empty()) c->defaultState = c->states.front().name;
    // This also rejects an empty "states" object, as there is no state to start in.
    if (!c->FindState(c->defaultState)) return nullptr;
    for (const auto& s : c->states)
        if (!s.next.empty() && !c->FindState(s.next)) return nullptr;
    if (entry.contains("transitions")) {
        if (!entry["transitions"].is_array()) return nullptr;
        for (const auto& t : entry["transitions"]) {
            Transition tr;
            if (!t.is_object() || !text(t, "from", tr.from) || !text(t, "to", tr.to) || !text(t, "trigger", tr.trigger) ||
                !text(t, "bool", tr.boolParameter))
                return nullptr;
            if (t.contains("value")) {
                if (!t["value"].is_boolean()) return nullptr;
                tr.boolValue = t["value"].get<bool>();
            }
            // An empty `from` means any state and needs no lookup, but `to` must name a state.
            if (!c->FindState(tr.to) || (!tr.from.empty() && !c->FindState(tr.from))) return nullptr;
            // Equal means both conditions are given or neither is. With a trigger alone, false
            // differs from true and the transition is kept.
            if (tr.trigger.empty() == tr.boolParameter.empty()) return nullptr;  // exactly one condition
            c->transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace engine

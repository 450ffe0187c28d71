#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/EventParam.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Time.h"

/// One event as the bus raised it, with the clock as it stood then.
struct RaisedEvent {
    std::string name;
    Drovik::EventParam param;
    double realTime = 0;
    float timeScale = 1;
};

/// Writes down every event raised on the bus while its node is active. Optionally also writes
/// each name into a shared journal, so the events interleave with other calls a test notes.
struct EventRecorder : Drovik::_BaseBehaviour, Drovik::IEventListener {
    std::vector<RaisedEvent> events;
    std::vector<std::string>* journal = nullptr;

    bool IsActive() const override { return node()->activeSelf(); }
    void OnEventRaise(std::string_view name, Drovik::EventParam param) override {
        events.push_back({std::string(name), std::move(param), engine::Time::realtimeSinceStartup(),
                          engine::Time::timeScale()});
        if (journal) journal->emplace_back(name);
    }

    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
    /// The latest event of that name; nullptr when none was raised.
    const RaisedEvent* Last(std::string_view name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

/*
 * Appends reported events and user properties to two separate lists in order of arrival, which
 * tests then query by exact event name or read whole. Nothing is merged or dropped until both
 * lists are cleared together, so counts run from the last clear.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/IAnalyticEvent.h"

/// A sink that keeps every push and user property it gets, for tests that read what the game
/// reported. Added to the hub after its own sinks (`ServicesController::AddAnalyticSink`).
class AnalyticsRecorder : public Drovik::IAnalyticEvent {
public:
    struct Pushed {
        std::string eventName;
        float value;
        Drovik::AnalyticEvent::Params param;
    };

    void Init(std::shared_ptr<const Drovik::AdjustAnalyticEventConfig>) override {}
    void PushEvent(const std::string& eventName, float value, const Drovik::AnalyticEvent::Params& param) override {
        m_Events.push_back({eventName, value, param});
    }
    // Setting the same name twice leaves two pairs, the later one last.
    void SetUserProperty(const std::string& name, const std::string& property) override {
        m_Properties.emplace_back(name, property);
    }

    const std::vector<Pushed>& events() const { return m_Events; }
    const std::vector<std::pair<std::string, std::string>>& properties() const { return m_Properties; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : m_Events) n += e.eventName == name;
        return n;
    }
    // Searches from the newest event back. The pointer leads into m_Events, so a later PushEvent
    // or Clear can invalidate it; copy what must outlast them.
    const Pushed* Last(const std::string& name) const {
        for (auto it = m_Events.rbegin(); it != m_Events.rend(); ++it)
            if (it->eventName == name) return &*it;
        return nullptr;
    }
    void Clear() { m_Events.clear(), m_Properties.clear(); }

private:
    std::vector<Pushed> m_Events;
    std::vector<std::pair<std::string, std::string>> m_Properties;
};

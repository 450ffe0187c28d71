#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/IAnalyticEvent.h"

namespace Drovik {

/// The placeholder sink: logs each push and keeps it, so tests and tools can read what the game
/// reported.
class AnalyticEventMock : public IAnalyticEvent {
public:
    struct Pushed {
        std::string eventName;
        float value;
        AnalyticEvent::Params param;
    };

    void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

    /// Every push, oldest first.
    const std::vector<Pushed>& events() const { return m_Events; }
    /// Every property set, as (name, value), oldest first.
    const std::vector<std::pair<std::string, std::string>>& properties() const { return m_Properties; }

private:
    std::vector<Pushed> m_Events;
    std::vector<std::pair<std::string, std::string>> m_Properties;
};

}  // namespace Drovik

#pragma once
#include <memory>
#include <string>

#include "services/AdjustAnalyticEventConfig.h"
#include "services/AnalyticDataParamType.h"
#include "services/AnalyticSaveData.h"
#include "services/IAnalyticEvent.h"

namespace Drovik {

/// The sinks' base: the event catalogue and the unique-event record.
class BaseAnalyticModule : public IAnalyticEvent {
public:
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";
    /// Held events per sink while its service is not ready; the oldest go first.
    static constexpr size_t MAX_CACHED_EVENTS = 1000;

    void Init(std::shared_ptr<const AdjustAnalyticEventConfig> adjustAnalyticEventConfig) override {
        eventConfig = std::move(adjustAnalyticEventConfig);
    }

    /// The record held in `Pool`.
    static std::shared_ptr<AnalyticSaveData> AnalyticData();
    bool IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const;
    /// Records it and raises "Service.ON_ADD_ANALYTIC_SAVE_DATA", on which the hub saves.
    void AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type);
    /// True when this sink must drop the event: a unique one it already sent. The first
    /// time it records the event and answers false.
    bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);

    std::shared_ptr<const AdjustAnalyticEventConfig> eventConfig;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/IDataService.h"

namespace Drovik {

/// How often each analytics event was sent, in the plain store under "EventCount." + name.
class EventCountModule {
public:
    static constexpr const char* COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(std::shared_ptr<_DrovikModules::IDataService> data) : m_Data(std::move(data)) {}
    static std::string GetSaveKey(const std::string& eventID) { return COUNT_PREFIX + eventID; }
    int32_t GetCount(const std::string& eventID) const { return m_Data->GetInt(GetSaveKey(eventID), 0); }
    /// The count after this one; written, not flushed (the hub's save flushes).
    int32_t IncreaseCount(const std::string& eventID) {
        const int32_t count = GetCount(eventID) + 1;
        m_Data->SetInt(GetSaveKey(eventID), count);
        return count;
    }
    void ResetCount(const std::string& eventID) { m_Data->SetInt(GetSaveKey(eventID), 0); }

private:
    std::shared_ptr<_DrovikModules::IDataService> m_Data;
};

}  // namespace Drovik

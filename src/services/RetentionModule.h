#pragma once
#include <cstdint>
#include <memory>

#include "core/IDataService.h"
#include "services/ITimeServer.h"

namespace Drovik {

/// The retention counters added to every analytics event: the number of distinct play dates
/// ("Dx") and the days since the first recorded play plus one ("Dy").
class RetentionModule {
public:
    static constexpr const char* FIRST_TIME = "Retention.FirstTime";
    static constexpr const char* LAST_TIME = "Retention.LastTime";
    static constexpr const char* COUNT_DATE = "Retention.CountDate";
    static constexpr const char* COUNT_DAY = "Retention.CountDay";

    RetentionModule(std::shared_ptr<_DrovikModules::IDataService> data, std::shared_ptr<ITimeServer> timeServer)
        : m_Data(std::move(data)), m_TimeServer(std::move(timeServer)) {}

    void UpdateTimeNow();
    int32_t GetCountDate() const { return m_CountDate; }
    int32_t GetCountDay() const { return m_CountDay; }

private:
    int64_t ReadTicks(const char* key, int64_t fallback) const;

    std::shared_ptr<_DrovikModules::IDataService> m_Data;
    std::shared_ptr<ITimeServer> m_TimeServer;
    int64_t m_FirstTime = 0;
    int64_t m_LastTime = 0;
    int32_t m_CountDate = 1;
    int32_t m_CountDay = 1;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "services/ITimeServer.h"

namespace engine {
class Component;
}

namespace Drovik {

/// Fetches the time from the time server (HTTP GET answering Unix seconds as text) unless the
/// check type is `AllOffline`, and falls back to the device clock. Its routines run on the
/// hub's object.
class TimeServerModule : public ITimeServer {
public:
    static constexpr const char* REQUEST_URL = "https://api.quillorn.example/helper/get_time_utc";
    /// A request that has not answered by then fails.
    static constexpr double REQUEST_TIMEOUT_SECONDS = 10;

    explicit TimeServerModule(engine::Component* runner);
    ~TimeServerModule() override { *m_Self = nullptr; }
    TimeServerModule(const TimeServerModule&) = delete;
    TimeServerModule& operator=(const TimeServerModule&) = delete;

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    void RequestTimeAuto(float delayTime, Callback callback) override;
    void RequestTimeNow(Callback callback) override;
    bool IsHaveTimeNow() const override { return m_IsHaveServerResult; }
    int64_t GetTimeNowToLocal() const override;
    int64_t GetTimeNow() const override;
    void SetServerURL(const std::string& url) override;
    const std::string& serverURL() const { return m_ServerURL; }
    bool isFetching() const { return m_IsFetching; }

    /// Unix seconds from an answer body: a whole number from 0 to the end of year 9999.
    static std::optional<int64_t> ParseUnixSeconds(const std::string& body);

private:
    void Report(const Callback& callback, bool result) const;

    std::string m_ServerURL = REQUEST_URL;
    engine::Ref<engine::Component> m_Runner;
    bool m_IsHaveServerResult = false;
    int64_t m_NowToLocal = 0;
    int64_t m_Now = 0;
    bool m_IsFetching = false;
    double m_LastRequestTime = 0;
    float m_TimeDelayRequest = 60;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    engine::RoutineHandle m_Auto;
    // Lets a routine tell whether the module it was started by is still alive.
    std::shared_ptr<TimeServerModule*> m_Self;
};

}  // namespace Drovik

/*
 * Asks a server for the time, one request at a time, and keeps a good answer as ticks in UTC and
 * in local time. RequestTimeNow drops the old answer, sends the request and reports the outcome as
 * the check type allows; RequestTimeAuto runs a routine that calls it whenever the delay has
 * passed. The getters give the stored answer, which stays at the moment it arrived, or the device
 * clock while there is none.
 */
#include "services/TimeServerModule.h"

#include <charconv>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/NextFrame.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/HttpFetch.h"

namespace Drovik {
namespace {
// 9999-12-31 23:59:59 UTC in Unix seconds: the last instant a calendar date can hold.
constexpr int64_t MAX_UNIX_SECONDS = 253402300799;

// The shared cell outlives the module, whose destructor sets the pointer in it to null. It is
// tested before each tick because `tick` uses the module, and the loop ends once the module is
// gone.
engine::Routine AutoRefresh(std::shared_ptr<TimeServerModule*> self, std::function<void()> tick) {
    co_await engine::NextFrame();
    while (*self) {
        tick();
        co_await engine::NextFrame();
    }
}
}  // namespace

TimeServerModule::TimeServerModule(engine::Component* runner)
    : m_Runner(runner), m_Self(std::make_shared<TimeServerModule*>(this)) {}

void TimeServerModule::SetServerURL(const std::string& url) {
    m_ServerURL = url;
    engine::Log::Info("Set server url: " + url);
}

// Blanks around the number and one leading plus are skipped, since from_chars takes neither: "
// +1700000000\r\n" gives 1700000000. A body of blanks gives nothing.
std::optional<int64_t> TimeServerModule::ParseUnixSeconds(const std::string& body) {
    const char* blank = " \t\r\n";
    const size_t from = body.find_first_not_of(blank);
    if (from == std::string::npos) return std::nullopt;
    const size_t to = body.find_last_not_of(blank) + 1;
    const char* begin = body.data() + from;
    if (*begin == '+') ++begin;
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(begin, body.data() + to, seconds);
    // The number has to reach the end of the trimmed text, so "12a" and "12.5" are refused, as is
    // a value too large for int64_t.
    if (ec != std::errc() || end != body.data() + to) return std::nullopt;
    if (seconds < 0 || seconds > MAX_UNIX_SECONDS) return std::nullopt;
    return seconds;
}

// Under AllOnline the callback hears the real result, otherwise true. A failed fetch under Mix
// therefore reports true, and IsHaveTimeNow tells whether a server time is there.
void TimeServerModule::Report(const Callback& callback, bool result) const {
    if (callback) callback(m_TimeCheckType == TimeCheckType::AllOnline ? result : true);
}

void TimeServerModule::RequestTimeNow(Callback callback) {
    // A call made during a fetch is dropped and its callback is not called.
    if (m_IsFetching) return;
    m_LastRequestTime = engine::Time::realtimeSinceStartup();
    // The old answer goes before the new one is known, so the getters use the device clock during
    // the fetch and after a failed one.
    m_IsHaveServerResult = false;
    if (m_TimeCheckType == TimeCheckType::AllOffline) {
        Report(callback, true);
        return;
    }
    engine::World* world = engine::World::Current();
    engine::Component* runner = m_Runner.get();
    if (!world || !runner) {
        Report(callback, false);
        return;
    }
    // Set before the routine starts, so a fetch that finished at once would still leave the flag
    // cleared.
    m_IsFetching = true;
    const float startTime = engine::Time::time();
    auto request = world->http().Get(m_ServerURL, REQUEST_TIMEOUT_SECONDS);
    auto handle = engine::StartRoutine(
        runner, HttpFetch(m_Self, request, [this, callback, startTime](const engine::HttpRequest& answer) {
            engine::Log::Info("time run:" + std::to_string(engine::Time::time() - startTime));
            bool result = false;
            if (!answer.succeeded()) {
                engine::Log::Warning("Error get time server: " +
                                     (answer.error.empty() ? "HTTP " + std::to_string(answer.status) : answer.error));
            } else {
                engine::Log::Info("TimeServer: " + answer.body);
                if (auto seconds = ParseUnixSeconds(answer.body)) {
                    engine::Clock& clock = engine::World::Current()->clock();
                    m_Now = engine::UNIX_EPOCH_TICKS + *seconds * engine::TICKS_PER_SECOND;
                    // Shifts the server's UTC time by the device's own offset: on a device set two
                    // hours ahead of UTC, two hours of ticks are added.
                    m_NowToLocal = m_Now + (clock.LocalTicks() - clock.UtcTicks());
                    engine::Log::Info("Time Server now:" + std::to_string(m_Now));
                    engine::Log::Info("Time Server to Local now:" + std::to_string(m_NowToLocal));
                    m_IsHaveServerResult = true;
                    result = true;
                } else {
                    engine::Log::Warning("error to long");
                }
            }
            // Cleared before the report, so the callback may ask again.
            m_IsFetching = false;
            Report(callback, result);
        }));
    if (!handle) m_IsFetching = false;  // the host could not run it: never stay stuck
}

// A second call replaces the running routine, and with it the callback. Without a runner the delay
// is stored and nothing starts.
void TimeServerModule::RequestTimeAuto(float delayTime, Callback callback) {
    m_TimeDelayRequest = delayTime;
    engine::Component* runner = m_Runner.get();
    if (!runner) return;
    engine::StopRoutine(m_Auto);
    m_Auto = engine::StartRoutine(runner, AutoRefresh(m_Self, [this, callback] {
        const double now = engine::Time::realtimeSinceStartup();
        // Zero means no request was made yet, so the first tick asks at once. RequestTimeNow
        // stamps the time itself, so a direct call also puts off the automatic one: with a delay
        // of 60 and a request at 100, the next comes at 160.
        if (m_LastRequestTime == 0 || now - m_LastRequestTime >= m_TimeDelayRequest) RequestTimeNow(callback);
    }));
}

// With neither a server answer nor a world to take a clock from, the result is the Unix epoch.
int64_t TimeServerModule::GetTimeNowToLocal() const {
    if (m_IsHaveServerResult) return m_NowToLocal;
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : engine::UNIX_EPOCH_TICKS;
}

int64_t TimeServerModule::GetTimeNow() const {
    if (m_IsHaveServerResult) return m_Now;
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : engine::UNIX_EPOCH_TICKS;
}

}  // namespace Drovik

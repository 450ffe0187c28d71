#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {
namespace {
// Far above any speed the game sets: a scale beyond it (a damaged save's) would only stall frames.
constexpr float MAX_TIME_SCALE = 10;

Time& Current() {
    static Time s_none;  // answers zeros when no world runs
    World* w = World::Current();
    return w ? w->time() : s_none;
}
}  // namespace

float Time::deltaTime() {
    const Time& t = Current();
    return t.m_inFixedStep ? FIXED_DELTA_TIME : t.m_deltaTime;
}
float Time::unscaledDeltaTime() { return Current().m_unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Current().m_time); }
float Time::unscaledTime() { return static_cast<float>(Current().m_unscaledTime); }
double Time::realtimeSinceStartup() {
    World* w = World::Current();
    return w ? w->clock().RealSeconds() : 0.0;
}
int64_t Time::frameCount() { return Current().m_frame; }
float Time::timeScale() { return Current().m_timeScale; }

void Time::SetTimeScale(float value, const std::string& owner) {
    Time& t = Current();
    if (std::isnan(value)) value = 1;
    value = std::clamp(value, 0.0f, MAX_TIME_SCALE);
    t.m_timeScale = value;
    t.m_scaleChanges.push_back({t.m_frame, owner, value});
    if (t.m_scaleChanges.size() > 256) t.m_scaleChanges.erase(t.m_scaleChanges.begin());
}

const std::vector<Time::ScaleChange>& Time::scaleChanges() { return Current().m_scaleChanges; }

}  // namespace engine

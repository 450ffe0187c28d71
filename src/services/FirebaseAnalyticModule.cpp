/*
 * Sends analytics events and user properties to Firebase and keeps both back until its SDK is
 * ready. An event is held in its raw form; the ignore list, the unique-event check and the
 * conversion of parameters apply only on the way out, so replayed events pass the same filters as
 * new ones. Becoming ready sends nothing by itself: held items wait for PushCachedEvents.
 */
#include "services/FirebaseAnalyticModule.h"

#include <algorithm>

#include "engine/Log.h"

namespace Drovik {

// Firebase accepts only letters, digits and underscores in event names, so "level-up bonus" goes
// out as "level_up_bonus".
std::string FirebaseAnalyticModule::ServiceName(const std::string& eventName) {
    std::string name = eventName;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

bool FirebaseAnalyticModule::IsIgnored(const std::string& eventName) const {
    return std::find(m_ListIgnoredEvent.begin(), m_ListIgnoredEvent.end(), eventName) != m_ListIgnoredEvent.end();
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) {
    if (IsDisable) return;
    if (!IsReady()) {
        if (HasFailed()) {
            m_ListCachedEvents.Clear();
            return;
        }
        engine::Log::Info("Firebase push event failed, not ready: " + eventName);
        m_ListCachedEvents.Hold({eventName, value, param});
        return;
    }
    // The filters see the name as the game wrote it, since ServiceName is applied after them;
    // entries in the ignore list must keep their spaces and dashes.
    if (IsIgnored(eventName)) return;
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;
    const std::string name = ServiceName(eventName);
    double sent = value;
    // A "level" parameter takes the place of the value: an event with value 1 and level 12 reports
    // 12. The level is still added under its own key below.
    if (auto level = param.find("level"); level != param.end()) sent = level->second.GetInt();
    SdkParams params;
    params.reserve(param.size() + 2);
    params.push_back({"value", sent});
    params.push_back({"currency", std::string("USD")});
    using Kind = EventParam::Value::Kind;
    for (const auto& [key, entry] : param) {
        // Numbers go out as 64-bit integers or doubles, so int and bool widen to int64_t, with
        // true as 1, and float widens to double.
        switch (entry.kind()) {
            case Kind::Int: params.push_back({key, static_cast<int64_t>(entry.GetInt())}); break;
            case Kind::Long: params.push_back({key, entry.GetLong()}); break;
            case Kind::Float: params.push_back({key, static_cast<double>(entry.GetFloat())}); break;
            case Kind::Text: params.push_back({key, entry.GetString()}); break;
            case Kind::Bool: params.push_back({key, static_cast<int64_t>(entry.GetBool() ? 1 : 0)}); break;
            // Only this parameter is left out; the event is still sent with the others.
            default:
                engine::Log::Warning("Firebase: parameter kind not supported: " + key + " " +
                                     EventParam::Value::KindName(entry.kind()));
                break;
        }
    }
    engine::Log::Info("Firebase push event: " + name + " " + std::to_string(sent));
    m_Sdk->LogEvent(name, params);
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (IsDisable) return;
    // After a failed start neither cache can ever be delivered, so both are emptied here.
    if (HasFailed()) {
        m_ListCachedEvents.Clear();
        m_CacheSetProperty.clear();
        return;
    }
    if (!IsReady()) return;
    if (!m_ListCachedEvents.empty()) {
        engine::Log::Info("Firebase push cached events: " + std::to_string(m_ListCachedEvents.size()));
        for (AnalyticEventData& held : m_ListCachedEvents.Take()) PushEvent(held.eventName, held.value, held.param);
    }
    if (!m_CacheSetProperty.empty()) {
        engine::Log::Info("Firebase set cached properties: " + std::to_string(m_CacheSetProperty.size()));
        // Swapped out before the loop, because SetUserProperty writes to m_CacheSetProperty when
        // the SDK is not ready and would change the map being walked.
        OrderedMap<std::string, std::string> held;
        std::swap(held, m_CacheSetProperty);
        for (const auto& [name, property] : held) SetUserProperty(name, property);
    }
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsDisable) return;
    if (IsReady()) m_Sdk->SetUserProperty(name, property);
    else if (!HasFailed()) m_CacheSetProperty[name] = property;
}

}  // namespace Drovik

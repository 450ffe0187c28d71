/*
 * Keeps the permission, one channel and the list of reminders in memory and mirrors them to a JSON
 * file. The constructor restores them from the last run, and each change that is accepted rewrites
 * the file whole through Write. Send accepts a reminder only after RequestPermission has granted
 * and RegisterChannel has set the channel it names. TimeText turns ticks into a readable date for
 * the file.
 */
#include "services/SimulatedNotifications.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace Drovik {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t TICKS_PER_DAY = engine::TICKS_PER_SECOND * 86400;
// Tick 0 is the start of 0001-01-01, and this many days lead from there to 1970-01-01.
constexpr int64_t DAYS_FROM_YEAR_1_TO_1970 = 719162;

}  // namespace

SimulatedNotifications::SimulatedNotifications(std::string permissionAnswer, std::string folder)
    : m_Answer(std::move(permissionAnswer)),
      m_Path(folder.empty() ? std::string() : (std::filesystem::path(folder) / FILE).string()) {
    // With no folder or no file yet, the members keep their defaults: permission "unasked", no
    // channel, no reminders.
    if (m_Path.empty() || !std::filesystem::exists(m_Path)) return;
    // What the device kept from the last run: the game cancels it itself once set up.
    std::ifstream in(m_Path);
    // The last argument turns exceptions off; broken text gives a discarded value, which fails the
    // is_object check below.
    const Json json = Json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error(std::string("Notifications: ") + FILE + " does not read; starting with no reminders");
        return;
    }
    m_Permission = json.value("permission", m_Permission);
    if (auto channel = json.find("channel"); channel != json.end() && channel->is_object()) {
        m_HasChannel = true;
        m_Channel = {channel->value("id", ""), channel->value("name", ""), channel->value("description", ""),
                     channel->value("importance", 0)};
    }
    if (auto list = json.find("reminders"); list != json.end() && list->is_array())
        for (const Json& r : *list)
            if (r.is_object())
                m_Reminders.push_back({r.value("title", ""), r.value("text", ""), r.value("smallIcon", ""),
                                       r.value("largeIcon", ""), r.value("fireTicks", int64_t{0})});
}

void SimulatedNotifications::RequestPermission() {
    // Only the first request decides. A stored "granted" or "refused" stands in later runs too,
    // and an answer other than "refuse" grants.
    if (m_Permission == "unasked") m_Permission = m_Answer == "refuse" ? "refused" : "granted";
    Write();
}

void SimulatedNotifications::CancelAll() {
    m_Reminders.clear();
    Write();
}

void SimulatedNotifications::RegisterChannel(const Channel& channel) {
    m_Channel = channel;
    m_HasChannel = true;
    Write();
}

// A dropped reminder is only logged: the caller gets no result, and the list and file stay as they
// were.
void SimulatedNotifications::Send(const Reminder& reminder, const std::string& channelId) {
    if (m_Permission != "granted") {
        engine::Log::Warning("Notifications: not permitted to post; the reminder is dropped");
        return;
    }
    if (!m_HasChannel || channelId != m_Channel.id) {
        engine::Log::Error("Notifications: no channel \"" + channelId + "\"; the reminder is dropped");
        return;
    }
    m_Reminders.push_back(reminder);
    Write();
}

std::string SimulatedNotifications::TimeText(int64_t ticks) {
    // Days since 1970-01-01 to the civil date, for the proleptic Gregorian calendar.
    const int64_t z = ticks / TICKS_PER_DAY - DAYS_FROM_YEAR_1_TO_1970 + 719468;
    // Eras are 400 years of 146097 days; the offset makes the division round down for negative z.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are numbered from March as 0, and five of them in a row span 153 days.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const int64_t seconds = ticks % TICKS_PER_DAY / engine::TICKS_PER_SECOND;
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void SimulatedNotifications::Write() const {
    if (m_Path.empty()) return;
    Json json;
    json["permission"] = m_Permission;
    if (m_HasChannel)
        json["channel"] = {{"id", m_Channel.id},
                           {"name", m_Channel.name},
                           {"description", m_Channel.description},
                           {"importance", m_Channel.importance}};
    // The constructor reads fireTicks back; fireTime is there for a human reader, and editing it
    // changes nothing.
    Json list = Json::array();
    for (const Reminder& r : m_Reminders)
        list.push_back({{"title", r.title},
                        {"text", r.text},
                        {"fireTime", TimeText(r.fireTime)},
                        {"fireTicks", r.fireTime},
                        {"smallIcon", r.smallIcon},
                        {"largeIcon", r.largeIcon}});
    json["reminders"] = std::move(list);
    // Written beside the real file and renamed over it, so a failed write leaves the previous
    // contents in place.
    const std::string temporary = m_Path + ".new";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            engine::Log::Error(std::string("Notifications: cannot write ") + FILE);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_Path, error);
    if (error) engine::Log::Error(std::string("Notifications: cannot write ") + FILE + ": " + error.message());
}

}  // namespace Drovik

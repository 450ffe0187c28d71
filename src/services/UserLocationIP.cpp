/*
 * Fetches country data as JSON from a configured host and maps the two-letter country code to a
 * region name. RequestInfo sends the request and has ParseInfo check the answer; a good one
 * replaces the stored data, while a failure leaves the earlier data in place. The region is not
 * stored but looked up from the country code when asked for.
 */
#include "services/UserLocationIP.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "services/HttpFetch.h"

namespace Drovik {
namespace {

// One blank stands between codes, and Holds steps through them by that fixed width, so an extra
// blank would hide the codes after it.
struct Region {
    std::string_view name;
    // Country codes, lower case, two letters each.
    std::string_view codes;
};

// The regions in the order they are searched: a code in several regions belongs to the first.
constexpr std::array<Region, 8> REGIONS{{
    {"gdpr", "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe",
     "va ch ad ee is am al cz ge at ie gi gr nl pt no lv lt lu es it ro pl be fr bg dk hr de hu ba fi by fo mc cy mk sk "
     "mt si sm se gb"},
    {"oceania", "ck pw tv na ki mh nu to nz au vu sb ws fj fm"},
    {"africa",
     "gw zm ci eh gq eg cg cf ao ga et gn gm zw cv gh rw tz cm na ne ng tn lr ls tg td er ly bf dj sl bi bj za bw dz sz "
     "mg ma ke ml km st mu mw so sn mr sc ug sd mz"},
    {"asia",
     "mn cn af am vn ge in az id ru la tw tr lk tm tj pg th np pk ph bd ua bn jp bt hk kg uz mm sg mo kh kr mv kz my"},
    {"north america",
     "gt ag vg ai vi ca gd aw cr cu pr ni tt gp pa do dm bb ht jm hn bs bz sx sv us mq ms ky mx"},
    {"south america", "gd py co ve cl sr bo ec gf ar gy br pe uy fk"},
    {"middle east", "om lb iq ye ir bh sy qa jo kw il ae sa"},
}};

// Steps three characters at a time, two for the code and one for the blank: in "ch ee cz" it
// compares at 0, 3 and 6. The bound lets the last code match without a blank behind it.
bool Holds(std::string_view codes, std::string_view code) {
    for (size_t at = 0; at + 2 <= codes.size(); at += 3)
        if (codes.substr(at, 2) == code) return true;
    return false;
}

}  // namespace

// An empty host leaves the URL empty, which RequestInfo takes as no service being set.
UserLocationIP::UserLocationIP(engine::Component* runner, std::string host, double timeoutSeconds)
    : m_Runner(runner),
      m_RequestURL(host.empty() ? std::string() : "https://" + host + REQUEST_INFO_PATH),
      m_TimeoutSeconds(timeoutSeconds),
      m_Self(std::make_shared<UserLocationIP*>(this)) {}

// Case does not matter: "FR" becomes "fr" and gives "gdpr", though "europe" lists it too, while
// "NO" is found first in "europe". A code of another length or in no list gives an empty string.
std::string UserLocationIP::RegionOf(const std::string& countryCode) {
    if (countryCode.size() != 2) return {};
    std::string code = countryCode;
    // The unsigned char matters: tolower is undefined for the negative values a plain char can
    // have.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const Region& region : REGIONS)
        if (Holds(region.codes, code)) return std::string(region.name);
    return {};
}

std::string UserLocationIP::GetRegion() const { return RegionOf(m_Info.countryCode); }

bool UserLocationIP::IsRegionGDPR() const {
    engine::World* world = engine::World::Current();
    // In the editor the answer is true whatever country is stored.
    if (world && world->application().isEditor) return true;
    return GetRegion() == GDPR;
}

bool UserLocationIP::ParseInfo(const std::string& body, CountryInfoIP& info) {
    // With exceptions off, broken text gives a discarded value, which is not an object, so the
    // next check catches it too.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return false;
    // Filled apart from `info`, so an answer refused halfway leaves the caller's data untouched.
    CountryInfoIP read;
    for (auto [field, name] : {std::pair{&read.ipAddress, "ipAddress"}, std::pair{&read.countryCode, "countryCode"},
                               std::pair{&read.countryName, "countryName"}, std::pair{&read.region, "region"}}) {
        auto value = json.find(name);
        // A missing or null field is allowed and skipped, but one of another type refuses the
        // whole answer: {"countryCode":"DE"} is read, {"countryCode":49} is not.
        if (value == json.end() || value->is_null()) continue;
        if (!value->is_string()) return false;
        *field = value->get<std::string>();
    }
    info = std::move(read);
    return true;
}

// The callback may be empty. Requests are not held back while another runs; the good answer that
// arrives last is the one kept.
void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
    auto report = [callback](bool result) {
        if (callback) callback(result);
    };
    engine::World* world = engine::World::Current();
    engine::Component* runner = m_Runner.get();
    if (!world || !runner || m_RequestURL.empty()) {
        if (m_RequestURL.empty()) engine::Log::Warning("Error get location info: no location service is set");
        report(false);
        return;
    }
    auto request = world->http().Get(m_RequestURL, m_TimeoutSeconds);
    auto handle = engine::StartRoutine(runner, HttpFetch(m_Self, request, [this, report](const engine::HttpRequest& answer) {
        if (!answer.succeeded()) {
            engine::Log::Warning("Error get location info: " +
                                 (answer.error.empty() ? "HTTP " + std::to_string(answer.status) : answer.error));
            report(false);
            return;
        }
        CountryInfoIP info;
        // ParseInfo also accepts an object with none of the four fields, so emptiness is checked
        // separately.
        if (!ParseInfo(answer.body, info) || info.empty()) {
            engine::Log::Warning("Error get location info: the answer does not read");
            report(false);
            return;
        }
        engine::Log::Info("Location info received");
        // Stored before the report, so the callback already sees the new country and region.
        m_Info = std::move(info);
        m_IsHasInfo = true;
        report(true);
    }));
    // A routine that did not start brings no answer, so the failure is reported from here.
    if (!handle) report(false);
}

}  // namespace Drovik

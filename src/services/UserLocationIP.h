#pragma once
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "services/IUserLocation.h"

namespace engine {
class Component;
}

namespace Drovik {

/// The player's country from the device's public address, asked of an IP-geolocation service
/// (HTTPS GET of its JSON answer, at most 64 KiB) over the world's network, and the world region
/// it lies in. Its request runs as a routine on the hub's object. Nothing in the game asks it
/// yet, so it sends nothing and stays without information. The answer carries the player's
/// address: only the outcome is logged.
class UserLocationIP : public IUserLocation {
public:
    /// The geolocation service's path; its host is a deployment setting.
    static constexpr const char* REQUEST_INFO_PATH = "/json/";
    /// The studio's own country lookup; nothing uses it.
    static constexpr const char* REQUEST_INFO_URL_2 = "https://api.quillorn.example/helper/get_country";
    static constexpr const char* GDPR = "gdpr";
    static constexpr double REQUEST_TIMEOUT_SECONDS = 10;

    /// The service's answer, read by field name; every field empty by default.
    struct CountryInfoIP {
        std::string ipAddress;
        std::string countryCode;
        std::string countryName;
        std::string region;
        bool empty() const { return ipAddress.empty() && countryCode.empty() && countryName.empty() && region.empty(); }
    };

    /// `host` (a name, optionally with ":port"): the geolocation service's; empty: none, and every
    /// request fails at once.
    UserLocationIP(engine::Component* runner, std::string host, double timeoutSeconds = REQUEST_TIMEOUT_SECONDS);
    ~UserLocationIP() override { *m_Self = nullptr; }
    UserLocationIP(const UserLocationIP&) = delete;
    UserLocationIP& operator=(const UserLocationIP&) = delete;

    /// Asks the service; `callback` hears whether new information came. A failure keeps the
    /// information held before.
    void RequestInfo(std::function<void(bool)> callback) override;
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    /// The first region of the table holding the country code, compared in lower case; empty
    /// when there is no code or no region holds it.
    std::string GetRegion() const override;
    /// In the development editor always; otherwise whether the region is "gdpr".
    bool IsRegionGDPR() const override;
    bool IsHasInfo() const override { return m_IsHasInfo; }
    /// The address asked; empty without a host.
    const std::string& requestURL() const { return m_RequestURL; }

    /// The region of a country code by the built-in table, as `GetRegion` reads it.
    static std::string RegionOf(const std::string& countryCode);
    /// An answer body as information; none when it is not a JSON object of texts.
    static bool ParseInfo(const std::string& body, CountryInfoIP& info);

private:
    engine::Ref<engine::Component> m_Runner;
    std::string m_RequestURL;
    double m_TimeoutSeconds;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
    // Lets the request's routine tell whether the module is still alive.
    std::shared_ptr<UserLocationIP*> m_Self;
};

}  // namespace Drovik

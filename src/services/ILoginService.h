/*
 * A pure interface where logging in, the server name check and submitting a name finish through a
 * callback with one bool, while SubmitCountry and LogOut return nothing and take no callback, so
 * they give the caller no result.
 */
#pragma once
#include <functional>
#include <string>

namespace Drovik {

/// The player's login with a game server.
class ILoginService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ILoginService() = default;
    virtual void Login(const std::string& inputName, Callback callback, bool isOldNick) = 0;
    virtual void IsHaveServerName(Callback callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(const std::string& name, Callback callback) = 0;
    virtual void SubmitCountry(const std::string& countryCode) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace Drovik

#pragma once
#include "services/ILoginService.h"

namespace Drovik {

/// The login of this game: no server stands behind it, so the player is always logged in.
class LoginMock : public ILoginService {
public:
    static constexpr const char* USER = "Cheater";

    void Login(const std::string&, Callback callback, bool) override { Answer(callback, true); }
    void IsHaveServerName(Callback callback) override { Answer(callback, false); }
    std::string GetUserId() const override { return USER; }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return USER; }
    void SubmitName(const std::string&, Callback callback) override { Answer(callback, true); }
    void SubmitCountry(const std::string&) override {}
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    void LogOut() override {}

private:
    // Callers always give one; a missing one is skipped rather than thrown at.
    static void Answer(const Callback& callback, bool result) {
        if (callback) callback(result);
    }
};

}  // namespace Drovik

#pragma once
#include <functional>
#include <string>

namespace Drovik {

/// The platform's native dialogs: sharing, a busy indicator, mail, confirmations and alerts.
class IPlatformNative {
public:
    using Callback = std::function<void(bool)>;
    virtual ~IPlatformNative() = default;
    virtual void Share(const std::string& title, const std::string& message) = 0;
    /// `image`: the path of the picture to share.
    virtual void Share(const std::string& title, const std::string& message, const std::string& image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(const std::string& title, const std::string& message, const std::string& address) = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& message, Callback callback,
                             const std::string& positiveBtnText, const std::string& negativeBtnText) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, Callback callback,
                           const std::string& btnText) = 0;
};

}  // namespace Drovik

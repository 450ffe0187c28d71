#pragma once
#include "services/IPlatformNative.h"

namespace Drovik {

/// The native dialogs where the platform has none: each call is logged, and confirmations and
/// alerts answer yes at once. The same for every platform, so iOS and Android use it too.
class EditorNativeMock : public IPlatformNative {
public:
    void Share(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& message, const std::string& image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(const std::string& title, const std::string& message, const std::string& address) override;
    void ShowConfirm(const std::string& title, const std::string& message, Callback callback,
                     const std::string& positiveBtnText, const std::string& negativeBtnText) override;
    void ShowAlert(const std::string& title, const std::string& message, Callback callback,
                   const std::string& btnText) override;
};

using IOSNativeMock = EditorNativeMock;
using AndroidNativeMock = EditorNativeMock;

}  // namespace Drovik

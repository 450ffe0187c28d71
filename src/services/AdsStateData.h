#pragma once
#include <functional>
#include <string>

#include "services/AdsEventArgs.h"

namespace Drovik {

/// The load and show state of one advertisement kind inside an advertisement service.
class AdsStateData {
public:
    using Callback = std::function<void(const AdsEventArgs&)>;

    /// The pending load result.
    Callback onLoad;
    /// The pending show result.
    Callback onShow;
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    /// Queues `callback(param)` for the next dispatcher pump and answers none, so a caller that
    /// stores the answer in the pending slot delivers the result once. Any thread.
    static Callback SafeInvoke(const Callback& callback, const AdsEventArgs& param);
    /// The same for an action without a value.
    static std::function<void()> SafeInvoke(const std::function<void()>& action);
    static void DebugLog(const std::string& text);
    void Reset() { isLoading = isLoaded = isWaitToShow = false; }
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "services/TimeCheckType.h"

namespace Drovik {

/// The clock source of the service counters: the time server's answer when one is held, else
/// the device clock. Date-times are calendar ticks (100 ns since 0001-01-01).
class ITimeServer {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ITimeServer() = default;
    virtual void SetCheckType(TimeCheckType checkType) = 0;
    virtual void RequestTimeAuto(float delayTime, Callback callback) = 0;
    virtual void RequestTimeNow(Callback callback) = 0;
    virtual bool IsHaveTimeNow() const = 0;
    /// Local ticks.
    virtual int64_t GetTimeNowToLocal() const = 0;
    /// Universal ticks.
    virtual int64_t GetTimeNow() const = 0;
    virtual void SetServerURL(const std::string& url) = 0;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <string>

namespace Drovik {

/// A number of seconds split into days, hours, minutes and seconds, written as clock text.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int64_t seconds) = 0;
    virtual int32_t GetSeconds() const = 0;
    virtual int32_t GetMinutes() const = 0;
    virtual int32_t GetHours() const = 0;
    virtual std::string GetTimeString(bool withSpace) const = 0;
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <string>

#include "services/ITimeService.h"

namespace Drovik {

/// Clock text of a number of seconds: "01:01:01:01" (days first, leading zero parts left out).
class TimeModule : public ITimeService {
public:
    void SetTotalSeconds(int64_t seconds) override;
    int32_t GetSeconds() const override { return seconds; }
    int32_t GetMinutes() const override { return minutes; }
    int32_t GetHours() const override { return hours; }
    /// The parts from the first that is not zero (the seconds at least), each two digits.
    std::string GetTimeString(bool withSpace) const override;
    /// Hours, minutes and seconds always; days in front when there are any.
    std::string GetTimeStringMin3(bool withSpace) const;

    int64_t totalSeconds = 0;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;

private:
    std::string Join(int parts, bool withSpace) const;
};

}  // namespace Drovik

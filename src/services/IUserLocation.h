#pragma once
#include <functional>
#include <string>

namespace Drovik {

/// Where the player is: the country of the device's public address and its world region.
class IUserLocation {
public:
    virtual ~IUserLocation() = default;
    virtual void RequestInfo(std::function<void(bool)> callback) = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetRegion() const = 0;
    virtual bool IsRegionGDPR() const = 0;
    virtual bool IsHasInfo() const = 0;
};

}  // namespace Drovik

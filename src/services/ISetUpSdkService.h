#pragma once
#include <functional>

namespace Drovik {

/// Starts one outside SDK and tells whether it is up.
class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;
    /// `callback` (may be empty) hears the result on the main thread.
    virtual void Init(std::function<void(bool)> callback) = 0;
    virtual bool IsReady() const = 0;
    /// The start failed for good: nothing will ever be sent.
    virtual bool IsFailed() const { return false; }
};

}  // namespace Drovik

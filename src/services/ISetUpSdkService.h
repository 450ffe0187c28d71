#pragma once
#include <functional>

namespace Drovik {

/// Where an outside SDK's start stands.
enum class SdkState { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

/// Starts one outside SDK and tells whether it is up.
class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;
    /// `callback` (may be empty) hears the result on the main thread.
    virtual void Init(std::function<void(bool)> callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
    /// The last start failed: the sinks stop holding events for it.
    virtual bool IsFailed() const { return GetState() == SdkState::FailInit; }
};

}  // namespace Drovik

#pragma once
#include <functional>

#include "services/AdsEnum.h"
#include "services/AdsEventArgs.h"

namespace Drovik {

/// The advertisement service behind the hub, so no caller depends on a particular SDK.
class IAdsService {
public:
    using Callback = std::function<void(const AdsEventArgs&)>;
    virtual ~IAdsService() = default;

    /// Requests an advertisement of the kind; `callback` (may be empty) gets the result.
    virtual void Load(AdsEnum type, Callback callback) = 0;
    /// Shows an advertisement of the kind; `callback` (may be empty) gets the result.
    virtual void Show(AdsEnum type, Callback callback) = 0;
    /// An advertisement of the kind is ready to show now.
    virtual bool IsLoaded(AdsEnum type) = 0;
};

}  // namespace Drovik

#pragma once

namespace Drovik {

/// A controller stores itself in `Controllers` under its own type when the event controller
/// registers the scene's controllers.
class IController {
public:
    virtual ~IController() = default;
    virtual void LocateController() = 0;
};

}  // namespace Drovik

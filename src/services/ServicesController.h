#pragma once
#include <memory>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/_BaseBehaviour.h"
#include "services/ServicesConfig.h"

namespace Drovik {

/// The services hub: start-up of the platform services, analytics pushes, ads and purchases.
class ServicesController : public _BaseBehaviour, public IController {
public:
    /// Set in the scene; the consent step reads it.
    std::shared_ptr<ServicesConfig> config;

    void LocateController() override { Controllers::Add<ServicesController>(this); }
};

}  // namespace Drovik

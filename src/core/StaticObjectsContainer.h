#pragma once
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

/// Marks the persistent container: the children and grandchildren of `staticControllersParent`
/// are the controllers that outlive a scene reload (services and the like).
class StaticObjectsContainer : public engine::Component {
public:
    engine::Ref<engine::Node> staticControllersParent;
};

}  // namespace Drovik

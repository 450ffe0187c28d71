#pragma once
#include "engine/Component.h"

namespace Drovik {

/// The local-notification component. It sits beneath the module root, which finds it there
/// when the root is created.
class NotificationBehaviour : public engine::Component {};

}  // namespace Drovik

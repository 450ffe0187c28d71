/*
 * Registers itself under its own type, reports its node's own active flag (false without a node),
 * and logs one event name.
 */
#include "core/_EmptyController.h"

#include "core/Controllers.h"
#include "core/EventName.h"
#include "engine/Log.h"

namespace Drovik {

void _EmptyController::LocateController() { Controllers::Add<_EmptyController>(this); }

bool _EmptyController::IsActive() const { return node() && node()->activeSelf(); }

void _EmptyController::OnEventRaise(std::string_view gameEvent, EventParam /*param*/) {
    if (gameEvent == EventName::NONE) engine::Log::Info("event none");
}

}  // namespace Drovik

#pragma once
#include "core/JsonTextModule.h"

namespace _DrovikModules {

/// The JSON service over the engine's own JSON utility. Our engine's utility is the reader and
/// writer `JsonTextModule` already goes through, so the two answer alike; nothing builds it.
class EngineJsonModule : public JsonTextModule {};

}  // namespace _DrovikModules

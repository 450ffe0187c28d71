#pragma once
#include "engine/Component.h"

/// A marker on templates; it does nothing.
class OnEndAnim : public engine::Component {};

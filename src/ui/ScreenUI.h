#pragma once
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The base of every screen and popup of the battle scene. So far only its identity: the
/// level flow records which screen is on top.
class ScreenUI : public _BaseBehaviour {};

}  // namespace Drovik

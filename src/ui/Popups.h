#pragma once
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// Marks the object that holds the popups.
class Popups : public _BaseBehaviour {};

}  // namespace Drovik

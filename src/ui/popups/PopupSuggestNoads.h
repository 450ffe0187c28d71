#pragma once
#include "ui/ScreenUI.h"

namespace Drovik {

/// The popup that offers the no-ads pack after an advertisement.
class PopupSuggestNoads : public ScreenUI {};

}  // namespace Drovik

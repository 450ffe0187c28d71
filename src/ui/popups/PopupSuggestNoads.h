#pragma once
#include "ui/BasePopup.h"

namespace Drovik {

/// The popup that offers the no-ads pack after an advertisement.
class PopupSuggestNoads : public BasePopup {};

}  // namespace Drovik

#pragma once
// A development screen that shows the kit's pooled grid with 600 item cells, for trying the
// scrolling in the window (`--open-screen ScreenKitSample`) until the real grids exist.
#ifdef TIDEWAR_DEV_TOOLS
#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace Drovik {

class KitGrid;
class UiKit;

class ScreenKitSample : public ScreenUI {
public:
    static constexpr int32_t ITEMS = 600;

    engine::Ref<KitGrid> grid;

    static engine::Ref<ScreenKitSample> Build(UiKit& kit, engine::Node& parent);
};

}  // namespace Drovik
#endif

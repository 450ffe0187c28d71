#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "engine/Button.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#endif

namespace Drovik {

/// The "Test Shop" screen: its title; in development builds a button that buys the store's test
/// product, which grants nothing.
class ScreenShopTest : public ScreenUI {
public:
    static constexpr const char* TITLE = "Test Shop";
#if defined(TIDEWAR_DEV_TOOLS)
    static constexpr const char* TEST_PRODUCT_ID = "com.drovik.test.product";

    engine::Ref<engine::Button> btnTestPurchase;

    /// The test button asks the store for the test product.
    void Start() override;
    /// The store tells this screen of the test product: it only logs.
    void SetCallbackIAP();
    void ReceivePurchaseItem(bool isRestore);
#endif

    static engine::Ref<ScreenShopTest> Build(UiKit& kit, engine::Node& parent) {
        auto screen = ShellScreen<ScreenShopTest>(kit, parent, "ScreenShopTest", TITLE);
#if defined(TIDEWAR_DEV_TOOLS)
        if (ScreenShopTest* shop = screen.get())
            shop->btnTestPurchase =
                kit.Button(*shop->node(), "btnTestPurchase", {0, 0}, {400, 120}, "Test Purchase")->button.get();
#endif
        return screen;
    }
};

}  // namespace Drovik

/*
 * Wires the development build's test purchase: a click asks the store service for the product, and
 * the separately registered callback logs what the store reports back.
 */
#include "ui/ScreenShopTest.h"
#if defined(TIDEWAR_DEV_TOOLS)

#include "engine/Log.h"
#include "services/IInAppPurchaseService.h"
#include "services/ServicesController.h"

namespace Drovik {

void ScreenShopTest::Start() {
    ScreenUI::Start();
    if (engine::Button* button = btnTestPurchase.get())
        button->onClick.AddListener([] {
            if (ServicesController* services = Services()) services->IAP()->PurchaseProduct(TEST_PRODUCT_ID);
        });
}

void ScreenShopTest::SetCallbackIAP() {
    ServicesController* services = Services();
    if (!services) return;
    // The store keeps the callback after this method returns, so it captures a Ref and checks it
    // on each call instead of holding a bare `this`.
    engine::Ref<ScreenShopTest> self(this);
    services->IAP()->SetReceiveProductCallback(TEST_PRODUCT_ID, [self](bool isRestore) {
        if (ScreenShopTest* shop = self.get()) shop->ReceivePurchaseItem(isRestore);
    });
}

void ScreenShopTest::ReceivePurchaseItem(bool isRestore) {
    engine::Log::Warning(std::string("ReceivePurchaseItem ") + TEST_PRODUCT_ID + " " + (isRestore ? "True" : "False"));
}

}  // namespace Drovik

#endif

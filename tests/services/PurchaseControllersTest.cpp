/*
 * Raises the same event on both purchase controllers and counts log lines, to show that the
 * harness answers it, the restore controller stays silent, and a purchase report becomes one
 * warning.
 */
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/InAppPurchaseController.h"
#include "services/RestorePurchaseController.h"
#include "support/LogCapture.h"

using namespace Drovik;

// The restore controller answers "NONE" with nothing; the test harness logs it, and logs each
// purchase report it takes.
TEST(PurchaseControllersTest, OnlyTheTestHarnessLogsTheNoneEventAndItsReports) {
    engine::World world;
    LogCapture log(world);
    auto* restore = world.CreateNode("Restore")->AddComponent<RestorePurchaseController>();
    auto* harness = world.CreateNode("Harness")->AddComponent<InAppPurchaseController>();
    // Goes first, while the harness has heard nothing, so the count of 0 speaks for this
    // controller alone.
    restore->OnEventRaise(EventName::NONE, {});
    EXPECT_EQ(log.Count(engine::LogKind::Log, "event none"), 0);
    harness->OnEventRaise(EventName::NONE, {});
    EXPECT_EQ(log.Count(engine::LogKind::Log, "event none"), 1);
    // Static, so it needs no harness object.
    InAppPurchaseController::PurchaseProductResult("com.quillorn.no.ads", true, false);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "PurchaseProductResult com.quillorn.no.ads , True , False"), 1);
}

/*
 * Keeps the profile's two save times in order and announces each currency change to listeners.
 */
#include "state/PlayerSecret.h"

#include <algorithm>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Clock.h"
#include "engine/World.h"

namespace Drovik {

namespace {
// Answers 0 without a current world; `SaveLastPlayTime` then keeps the later stamp it already has.
int64_t LocalNow() {
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : 0;
}
}  // namespace

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet) {
    if (isForceSet || !dictUserVersion.contains(version)) dictUserVersion.insert_or_assign(version, abVersion);
}

void PlayerSecret::SaveLastPlayTime() {
    // The old stamp has to move before the next line overwrites it. With stamps 100 and 200, a
    // clock at 300 gives 200 and 300; a clock set back to 150 gives 200 and 200.
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, LocalNow());
}

int64_t PlayerSecret::GetLastPlayDateTime() const { return lastTickPlayTime == 0 ? LocalNow() : lastTickPlayTime; }

void PlayerSecret::AddGold(const BigInteger& amount) {
    gold += amount;
    // Raised after the sum, so a listener reads the new balance.
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

void PlayerSecret::AddGem(const BigInteger& amount) {
    gem += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

}  // namespace Drovik

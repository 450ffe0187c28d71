/*
 * Counts the remaining time down and calls Expire below zero.
 */
#include "battle/TempBuff.h"

#include "engine/Time.h"
#include "engine/World.h"

void TempBuff::Update() {
    time -= engine::Time::deltaTime();
    if (time < 0) Expire();
}

void TempBuff::Expire() { world().Destroy(this); }

/*
 * Checks the two kinds of HP bar on their own and bound to an entity. HPBar holds big integers,
 * draws their ratio as its x scale at once and reports death either through its die callback or to
 * the entity that claimed it. BossHpBar passes the same ratio on to the HUD, and the main ship's
 * bar also heals over time. HPController works on floats and lets the drawing catch up over
 * several frames. LoneBar serves the tests without an entity, while the others use a BattleScene
 * or a bare world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BossHpBar.h"
#include "battle/HPBar.h"
#include "battle/HPController.h"
#include "core/Pool.h"
#include "support/BattleScene.h"
#include "support/LogCapture.h"
#include "ui/BossHp.h"
#include "ui/ScreenInGame.h"

using Drovik::BigInteger;

namespace {

// A bar on its own node, no entity claiming it.
struct LoneBar {
    // Declared before bar, whose initializer creates its node in this world.
    engine::World world;
    HPBar* bar = world.CreateNode("Bar")->AddComponent<HPBar>();
    int deaths = 0;
    // The callback captures this, so a LoneBar has to stay where it was built and must not be
    // copied.
    LoneBar() { bar->die = [this] { ++deaths; }; }
    float Scale() const { return bar->transform().localScale().x; }
};

}  // namespace

TEST(HpBar, KeepsTheValueWithinZeroAndTheMaximumAndDrawsItsRatio) {
    LoneBar b;
    // Odd starting values show what drawing touches: x becomes the ratio, y keeps its 0.25 and z
    // is set to 1.
    b.bar->transform().SetLocalScale({1, 0.25f, 3});
    b.bar->SetHP(BigInteger(200));
    EXPECT_EQ(b.bar->CurrentHP(), 200);
    EXPECT_EQ(b.Scale(), 1.0f);

    b.bar->Heal(50);
    EXPECT_EQ(b.bar->CurrentHP(), 200) << "a full bar stays full";
    EXPECT_EQ(b.Scale(), 1.0f);

    b.bar->TakeDamage(50);
    EXPECT_EQ(b.Scale(), 0.75f);
    EXPECT_EQ(b.bar->transform().localScale().y, 0.25f);
    EXPECT_EQ(b.bar->transform().localScale().z, 1.0f);

    b.bar->TakeDamage(-20);
    EXPECT_EQ(b.bar->CurrentHP(), 170) << "negative damage heals";
    b.bar->Heal(-1000);
    EXPECT_EQ(b.bar->CurrentHP(), 0) << "a negative heal damages, down to 0";
    EXPECT_TRUE(b.bar->isDie());
}

TEST(HpBar, SetHpFromNumbersTruncatesFloatsAndTakesIntegersExactly) {
    LoneBar b;
    b.bar->SetHP(99.9f);
    EXPECT_EQ(b.bar->HP(), 99);
    // The nearest float is 2147483648, so going through float would be off by one.
    b.bar->SetHP(2147483647);  // an int, not through float (which would round it)
    EXPECT_EQ(b.bar->HP(), 2147483647);
    EXPECT_EQ(b.bar->CurrentHP(), 2147483647);
}

TEST(HpBar, TheRatioOfHugeValuesIsExactEnoughAndAZeroMaximumGivesZero) {
    LoneBar b;
    // 10^400 is beyond the range of a double, so the ratio cannot be found by converting both
    // values and dividing.
    const BigInteger huge = BigInteger::Pow(10, 400);
    b.bar->SetHP(huge * 2);
    b.bar->SetCurHP(huge);
    EXPECT_FLOAT_EQ(b.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(b.bar->Ratio(), 0.5f);

    b.bar->SetHP(BigInteger(0));
    EXPECT_EQ(b.Scale(), 0.0f);
    EXPECT_EQ(b.bar->Ratio(), 0.0f);
    EXPECT_EQ(b.deaths, 1) << "a record of HP 0 dies at once";
}

TEST(HpBar, AGrowingMaximumHealsByTheGrowthAndAShrinkingOneWaitsForTheNextChange) {
    LoneBar b;
    b.bar->SetHP(BigInteger(1000));
    b.bar->SetCurHP(400);
    b.bar->UpdateMaxHp(1500);
    EXPECT_EQ(b.bar->CurrentHP(), 900);

    // 1400 is above the new maximum of 1000 and stays there, because shrinking does not clamp.
    // Even a heal of 0 counts as a change and brings it down.
    b.bar->SetCurHP(1400);
    b.bar->UpdateMaxHp(1000);
    EXPECT_EQ(b.bar->CurrentHP(), 1400);
    b.bar->Heal(0);
    EXPECT_EQ(b.bar->CurrentHP(), 1000);
}

TEST(HpBar, ABarWithoutEntityCallsDieEveryTimeButAnEntityDiesOnce) {
    {
        LoneBar b;
        b.bar->SetHP(BigInteger(10));
        b.bar->TakeDamage(10);
        // Refilling allows a second death here because a lone bar keeps no memory of the first. In
        // the second half of the test the entity remembers, so refilling only its bar does not let
        // it die again.
        b.bar->ResetHP();
        b.bar->SetCurHP(0);
        EXPECT_EQ(b.deaths, 2);
    }

    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 10);
    scene.Step();
    int deaths = 0;
    enemy->onEntityDie = [&](EntityController*) { ++deaths; };
    HPBar* bar = enemy->hpController.get();
    EXPECT_EQ(bar->entity.get(), enemy) << "bound at the entity's start";
    bar->TakeDamage(10);
    bar->ResetHP();
    bar->TakeDamage(10);
    EXPECT_EQ(deaths, 1);
}

TEST(HpBar, DebugWritesBothValuesAsErrors) {
    LoneBar b;
    LogCapture logs(b.world);
    // 10^30 less 1 changes every digit, so the log shows that nothing was rounded.
    b.bar->SetHP(BigInteger::Pow(10, 30));
    b.bar->TakeDamage(1);
    b.bar->DebugHP();
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "max Hp: 1000000000000000000000000000000"), 1);
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "current Hp: 999999999999999999999999999999"), 1);
}

TEST(HpBarRegeneration, TheMainShipHealsByThePlayersRecoveryOnceASecondWhileAlive) {
    BattleScene scene;
    scene.player->playerInfo->entityInfo->hpRecovery = 7;
    EntityController* ship = scene.AddEntity("MainShip", TypeShip::MainShip, "Player", {0, 0, 0}, 100);
    ship->Info()->hpRecovery = 1000;  // the entity's own record is not the source
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100);
    scene.Step();
    HPBar* bar = ship->hpController.get();
    bar->time = 0;  // the start frame counted too
    bar->SetCurHP(50);
    enemy->hpController->SetCurHP(50);

    // Quarters add up exactly in binary, so four steps give precisely 1 s, which is not yet
    // enough. The step of 0.3 passes it, heals 7 and sets the timer to 0 instead of keeping 0.3,
    // so the next heal needs five more quarter steps.
    scene.Step(1, 0.25);
    scene.Step(3, 0.25);
    EXPECT_EQ(bar->CurrentHP(), 50) << "exactly 1 s is not past the second";
    scene.Step(1, 0.3);
    EXPECT_EQ(bar->CurrentHP(), 57);
    EXPECT_EQ(bar->time, 0) << "the excess is dropped";
    scene.Step(4, 0.25);
    EXPECT_EQ(bar->CurrentHP(), 57);
    scene.Step(1, 0.25);
    EXPECT_EQ(bar->CurrentHP(), 64);
    EXPECT_EQ(enemy->hpController->CurrentHP(), 50) << "only the main ship regenerates";

    bar->SetCurHP(0);
    scene.Step(10, 0.25);
    EXPECT_EQ(bar->CurrentHP(), 0) << "a sunk ship does not regenerate";
}

TEST(HpBarRegeneration, AFullMainShipRegeneratesWithoutChangingTheBar) {
    BattleScene scene;
    scene.player->playerInfo->entityInfo->hpRecovery = 7;
    EntityController* ship = scene.AddEntity("MainShip", TypeShip::MainShip, "Player", {0, 0, 0}, 100);
    scene.Step();
    scene.Step(10, 0.25);
    EXPECT_EQ(ship->hpController->CurrentHP(), 100);
    EXPECT_EQ(ship->hpController->transform().localScale().x, 1.0f);
}

TEST(BossBar, TheHudsBossBarShowsTheSameRatio) {
    BattleScene scene;
    auto* screen = scene.world.CreateNode("ScreenInGame")->AddComponent<Drovik::ScreenInGame>();
    screen->bossHp = screen->node()->AddChild("BossHp")->AddComponent<Drovik::BossHp>();
    // The bar is given no reference to the screen and finds it through the pool, so this comes
    // before the first SetHP.
    Drovik::Pool::Set(screen);

    auto* bar = scene.world.CreateNode("BossBar")->AddComponent<BossHpBar>();
    bar->SetHP(BigInteger(800));
    EXPECT_EQ(screen->bossHp->value, 1.0f);
    bar->TakeDamage(200);
    EXPECT_EQ(screen->bossHp->value, bar->transform().localScale().x);
    EXPECT_EQ(screen->bossHp->value, 0.75f);
}

TEST(HpController, EasesTowardEachValueAndDiesOnceWhenItShowsZero) {
    engine::World world;
    auto* bar = world.CreateNode("Bar")->AddComponent<HPController>();
    int deaths = 0;
    bar->die = [&] { ++deaths; };
    bar->SetHP(0.0f);
    EXPECT_EQ(bar->transform().localScale().x, 0.0f) << "a maximum of 0 draws an empty bar";
    EXPECT_EQ(deaths, 1);

    // Set again because the callback was cleared when the maximum of 0 caused the first death.
    bar->die = [&] { ++deaths; };
    bar->SetHP(200.0f);
    EXPECT_EQ(bar->transform().localScale().x, 1.0f);
    bar->TakeDamage(50);
    EXPECT_EQ(bar->CurrentHP(), 150) << "the value changes at once, the drawing follows";
    // Thirty frames are half a second, enough for the easing to arrive at 150 / 200 = 0.75.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.75f);

    bar->TakeDamage(1000);
    // Lands on a bar already at 0 and must neither push it below nor cause another death.
    bar->Heal(-5);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(bar->CurrentHP(), 0);
    EXPECT_EQ(bar->transform().localScale().x, 0.0f);
    EXPECT_EQ(deaths, 2);
    bar->ResetHP();
    bar->SetCurrentHP(0);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(deaths, 2) << "the callback is cleared after it runs";
}

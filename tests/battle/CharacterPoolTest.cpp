/*
 * Checks that a ship handed out again by the pool behaves like a new one, although it is the same
 * object with the same components. Each test registers a template, clones a ship, brings it into a
 * used state, sends it back through its own death or through Destroy, and clones again. Both
 * assert that the second clone is the first pointer, which is why the component pointers fetched
 * earlier still serve for the later checks.
 */
#include <gtest/gtest.h>

#include "battle/CharacterCanDieController.h"
#include "battle/CharacterController.h"
#include "battle/CharateterStateController.h"
#include "core/AutoDestroy.h"
#include "core/TemplateHelper.h"
#include "engine/Templates.h"
#include "support/BattleScene.h"

// A sunk ship recycled by its auto-destroy comes back from the pool afloat, and is recycled
// again only after its next death.
TEST(CharacterPool, ASunkShipComesBackFromThePoolAfloat) {
    BattleScene scene;
    scene.world.templates().Register("Ship", [](engine::Node& root) {
        root.AddComponent<EntityController>();
        engine::Node* character = root.AddChild("Character");
        character->AddComponent<CharateterStateController>();
        character->AddComponent<Drovik::Base::Character::CharacterCanDieController>();
        character->AddComponent<Drovik::AutoDestroy>();
    });
    engine::Node* ship = Drovik::TemplateHelper::Clone("Ship");
    ASSERT_NE(ship, nullptr);
    scene.Step(2);
    auto* dies = ship->GetComponentInChildren<Drovik::Base::Character::CharacterCanDieController>();
    auto* machine = ship->GetComponentInChildren<CharateterStateController>();
    dies->OnDie();
    // The state changes inside OnDie itself; no step is needed to see it.
    EXPECT_EQ(machine->CurrentState(), CharacterState::Die);
    scene.Step(2);
    ASSERT_FALSE(ship->activeSelf()) << "recycled once its death played";

    engine::Node* again = Drovik::TemplateHelper::Clone("Ship");
    ASSERT_EQ(again, ship) << "the pooled ship is handed out again";
    // Ten steps are five times what the first recycling was given, so a death left over from the
    // previous use would show here.
    scene.Step(10);
    EXPECT_TRUE(again->activeSelf()) << "not recycled at once";
    EXPECT_EQ(machine->CurrentState(), CharacterState::Idle);
    dies->OnDie();
    EXPECT_EQ(machine->CurrentState(), CharacterState::Die) << "and mortal again";
}

// A wave reset takes live ships back mid-move: the next use starts idle and still.
TEST(CharacterPool, AShipRecycledMidMoveComesBackIdleAndStill) {
    BattleScene scene;
    scene.world.templates().Register("Mover", [](engine::Node& root) {
        root.AddComponent<EntityController>();
        engine::Node* character = root.AddChild("Character");
        character->AddComponent<CharateterStateController>();
        character->AddComponent<Drovik::Base::Character::CharacterController>();
    });
    engine::Node* ship = Drovik::TemplateHelper::Clone("Mover");
    ASSERT_NE(ship, nullptr);
    scene.Step(2);
    auto* mover = ship->GetComponentInChildren<Drovik::Base::Character::CharacterController>();
    auto* machine = ship->GetComponentInChildren<CharateterStateController>();
    mover->SetDirection({1, 0, 0});
    machine->SetState(CharacterState::Move);
    ASSERT_EQ(machine->CurrentState(), CharacterState::Move);

    Drovik::TemplateHelper::Destroy(ship);
    // No step lies between Destroy, Clone and the checks, so the reset has to happen within those
    // two calls and cannot wait for the next update.
    ASSERT_EQ(Drovik::TemplateHelper::Clone("Mover"), ship);
    EXPECT_EQ(machine->CurrentState(), CharacterState::Idle);
    EXPECT_EQ(mover->Direction(), engine::Vector3());
}

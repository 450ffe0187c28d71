// The character state machine: guarded transitions, the handlers' per-step work, the attack
// through the animation player, and the adapter's single-use callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterFighter.h"
#include "battle/CharateterStateController.h"
#include "battle/FearCharacter.h"
#include "battle/IOnCharacterIdle.h"
#include "battle/MotionLessCharacter.h"
#include "battle/MoveController.h"
#include "battle/SkeletalAnimationController.h"
#include "battle/SkillCharacter.h"
#include "battle/SkillEffectController.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/World.h"
#include "support/LogCapture.h"

namespace {

using CS = CharacterState;

// Counts the calls that the machine's Idle state makes to its listeners, so a test can tell
// whether Idle ran in a given step.
struct IdleCounter : engine::Component, Drovik::Base::Character::IOnCharacterIdle {
    int idles = 0;
    void Idle() override { ++idles; }
};

// Writes the attack's two moments into a journal owned by the test, so their order can be
// compared. The journal pointer must be set before the first attack, as nothing here checks it for
// null.
struct TestFighter : Drovik::Base::Character::CharacterFighter {
    std::vector<std::string>* journal = nullptr;
    // Entering the fighter's state starts the attack at once, in a fixed direction, so a test
    // needs only machine->SetState(CS::Attack) and no target.
    void SetState(CharacterState /*state*/) override { StartAttack({1, 0, 0}); }
    void Attack() override { journal->push_back("hit"); }
    void HandleEndAttack() override {
        journal->push_back("end");
        // The base handler must still run: it carries the end of the attack on, and the tests
        // expect Idle after it.
        CharacterFighter::HandleEndAttack();
    }
};

// Supplies the time between attacks, which is the span the attack animation has to fit into.
struct FixedInterval : engine::Component, IFighter {
    float interval = 0.5f;
    engine::Vector3 FighterPos() override { return transform().position(); }
    bool CheckCanAttack(EntityController*) override { return true; }
    float TimeDelay() override { return interval; }
};

// The log capture is built on the world, so the world must be declared before it. The machine
// pointer belongs to the character built last; a second MakeCharacter call in one test replaces
// it.
class CharacterStateTest : public ::testing::Test {
protected:
    /// A ship with a character child carrying the machine and the given handlers; the child is
    /// built inactive so the handlers find each other when it wakes, as a template's would.
    template <class... Handlers>
    engine::Node* MakeCharacter(engine::Node* ship = nullptr) {
        if (!ship) ship = world.CreateNode("Ship");
        engine::Node* character = ship->AddChild("Character");
        character->SetActive(false);
        machine = character->AddComponent<CharateterStateController>();
        (character->AddComponent<Handlers>(), ...);
        // The character is returned still inactive, so the caller can finish its wiring, such as a
        // fighter's journal, before it wakes.
        return character;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(engine::Time::FIXED_DELTA_TIME);
    }

    engine::World world;
    LogCapture log{world};
    CharateterStateController* machine = nullptr;
};

TEST_F(CharacterStateTest, GuardedTransitionsOfAFleeingMover) {
    engine::Node* character = MakeCharacter<IdleCounter, FearCharacter>();
    character->SetActive(true);
    auto* fear = character->GetComponent<FearCharacter>();
    auto* idle = character->GetComponent<IdleCounter>();

    // One component handles all four states; the fighter's state was never registered.
    EXPECT_EQ(machine->dic_CharaterState.size(), 4u);
    machine->SetState(CS::Attack);
    // A state without a handler is refused with one logged error, and the machine keeps the state
    // it had.
    EXPECT_EQ(log.Count(engine::LogKind::Error, "Don't Add State Attack"), 1);
    EXPECT_EQ(machine->CurrentState(), CS::Idle);

    Steps(3);
    EXPECT_EQ(idle->idles, 3);  // the Idle step runs from the start

    // A direction other than zero is itself the request to flee: it switches the machine to Fear,
    // and the zero vector further down ends the flight and returns it to Idle.
    fear->SetFearDirection({1, 0, 0});
    EXPECT_EQ(machine->CurrentState(), CS::Fear);
    machine->SetState(CS::Move);
    EXPECT_EQ(machine->CurrentState(), CS::Fear) << "fleeing refuses all but death";
    Steps(2);
    EXPECT_EQ(idle->idles, 3);
    // The mover is looked up on the parent, because the whole ship travels and not just its
    // character child. The test never added one, so fleeing must have done it.
    auto* mover = character->parent()->GetComponent<MoveController>();
    ASSERT_NE(mover, nullptr) << "the mover is added to the ship";
    EXPECT_EQ(mover->direction, engine::Vector3(1, 0, 0));

    // Move was refused during the flight; once the flight has ended, the same request goes
    // through.
    fear->SetFearDirection(engine::Vector3::zero());
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
    machine->SetState(CS::Move);
    EXPECT_EQ(machine->CurrentState(), CS::Move);

    fear->OnDie();
    EXPECT_EQ(machine->CurrentState(), CS::Die);
    EXPECT_TRUE(fear->IsAutoDestroy());
    // Every other registered state is tried, and then a new flight, since SetFearDirection is a
    // second way into a state change.
    for (CS later : {CS::Idle, CS::Move, CS::Fear}) machine->SetState(later);
    fear->SetFearDirection({0, 1, 0});
    EXPECT_EQ(machine->CurrentState(), CS::Die) << "death is final";
}

TEST_F(CharacterStateTest, MoveStepsTheShipAlongTheDirection) {
    engine::Node* character = MakeCharacter<FearCharacter>();
    character->SetActive(true);
    // The mover is added by the test here, so that its speed is known before the ship moves.
    auto* mover = character->parent()->AddComponent<MoveController>();
    mover->SetSpeed(1);
    auto* fear = character->GetComponent<FearCharacter>();
    machine->SetState(CS::Move);
    // The length of the direction counts: speed 1 × length 2 × 1 s moves the ship 2 units. Only
    // the facing is normalised, so up().y is 1 and not 2.
    fear->SetDirection({0, 2, 0});
    EXPECT_NEAR(character->transform().up().y, 1.0f, 1e-5f) << "the sprite faces where it goes";
    Steps(50);  // one second of physics
    EXPECT_NEAR(character->parent()->transform().position().y, 2.0f, 1e-3f);

    machine->SetState(CS::Idle);
    EXPECT_EQ(fear->Direction(), engine::Vector3::zero()) << "leaving Move clears the direction";
}

TEST_F(CharacterStateTest, MotionLessHoldsUntilItsComponentGoes) {
    engine::Node* character = MakeCharacter<FearCharacter>();
    character->SetActive(true);
    // This handler joins a character that is already awake, so it must register itself late
    // instead of being found with the others.
    auto* frozen = character->AddComponent<MotionLessCharacter>();
    frozen->SetCharacterMotionLess("freeze");
    EXPECT_EQ(machine->CurrentState(), CS::MotionLess);
    machine->SetState(CS::Move);
    // Both ways of leaving are tried, a plain state request and a flight; neither moves a frozen
    // character.
    character->GetComponent<FearCharacter>()->SetFearDirection({1, 0, 0});
    EXPECT_EQ(machine->CurrentState(), CS::MotionLess);

    world.Destroy(frozen);
    // The checks follow one step after the destruction. The machine must leave the state whose
    // handler is gone, and must drop the table entry too, or a later request would reach a dead
    // component.
    world.Step(0.02);
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
    EXPECT_EQ(machine->dic_CharaterState.count(CS::MotionLess), 0u) << "a destroyed handler is forgotten";
}

/// A ship whose character plays through the skeleton adapter.
class AnimatedCharacterTest : public CharacterStateTest {
protected:
    // The lengths and event times here are what the frame counts in the tests rest on. An entry is
    // a name, its length in seconds and its events with their times. The skeleton has its data
    // before the adapter is added, and OnInitStat runs once the character is awake.
    void SetUp() override {
        auto data = std::make_shared<engine::SkeletonData>();
        data->AddAnimation("Idle", 1.0f);
        data->AddAnimation("attack", 2.0f, {{"Attack", 1.0f}});
        data->AddAnimation("quick", 0.3f);
        data->AddAnimation("p_Idle_2", 1.0f);
        data->AddAnimation("double", 1.0f, {{"Shot", 0.2f}, {"Shot", 0.6f}});
        data->AddAnimation("cast_start", 0.3f);
        data->AddAnimation("cast", 0.3f);
        data->AddAnimation("cast_end", 0.3f);
        character = MakeCharacter<>();
        skeleton = character->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        adapter = character->AddComponent<SkeletalAnimationController>();
        character->SetActive(true);
        adapter->OnInitStat();
    }
    // Ten frames make one second by default. The tests run a little past the end of an animation,
    // such as 4 frames for 0.3 s, so that float rounding cannot decide the result.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }

    engine::Node* character = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    SkeletalAnimationController* adapter = nullptr;
};

TEST_F(AnimatedCharacterTest, AttackFitsTheIntervalHitsAtItsEventAndReturnsToIdle) {
    std::vector<std::string> journal;
    auto* interval = character->AddComponent<FixedInterval>();
    auto* fighter = character->AddComponent<TestFighter>();
    fighter->journal = &journal;
    // Gives the machine an Idle handler. Without one the return to Idle would be refused, as any
    // state without a handler is.
    auto* idle = character->AddComponent<FearCharacter>();
    (void)idle;

    machine->SetState(CS::Attack);
    EXPECT_EQ(skeleton->AnimationName(), "attack");
    EXPECT_FLOAT_EQ(skeleton->timeScale, 4.0f) << "2 s fitted into 0.5 s";
    Frames(3);  // 0.3 s at speed 4 passes the event at 1 s
    EXPECT_EQ(journal, (std::vector<std::string>{"hit"}));
    // Six frames at speed 4 come to 2.4 s of animation, past its end at 2 s. The end comes once,
    // after the hit, and sends the machine to Idle.
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit", "end"}));
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1.0f) << "completion restores the speed";
    EXPECT_EQ(skeleton->AnimationName(), "Idle");

    interval->interval = 0.5f;
    // Fitting only speeds an animation up. Here 0.3 / 0.5 would give 0.6, but the speed stays at 1
    // and the rest of the interval is simply left over.
    adapter->Play("quick", 0.5f, false);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1.0f) << "a shorter animation keeps its speed";
}

TEST_F(AnimatedCharacterTest, AttackWithoutItsAnimationStaysInAttack) {
    std::vector<std::string> journal;
    auto* fighter = character->AddComponent<TestFighter>();
    fighter->journal = &journal;
    character->AddComponent<FearCharacter>();
    // No animation's name starts with this prefix, so the adapter finds nothing to play for the
    // attack.
    adapter->SetPreAnim("none_");
    machine->SetState(CS::Attack);
    // Three seconds, longer than the 2 s attack would take. With an adapter present the hit and
    // the end come from the animation, so without one neither happens.
    Frames(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->CurrentState(), CS::Attack);
}

TEST_F(CharacterStateTest, AttackWithoutAnimationPlayerHitsAndEndsAtOnce) {
    std::vector<std::string> journal;
    engine::Node* character = MakeCharacter<FearCharacter, TestFighter>();
    character->GetComponent<TestFighter>()->journal = &journal;
    character->SetActive(true);
    // There is no adapter on this character, so the hit, the end and the return to Idle all happen
    // inside this call; the test takes no step.
    machine->SetState(CS::Attack);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit", "end"}));
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
}

TEST_F(AnimatedCharacterTest, NamesTakeThePrefixAndSuffix) {
    // The name played is prefix + name + suffix, so "Idle" becomes "p_Idle_2". Emptying both
    // brings back the plain "Idle", which is a different animation in the data.
    adapter->SetPreAnim("p_");
    adapter->SetEndAnim("_2");
    EXPECT_TRUE(adapter->CheckAnim("Idle"));
    adapter->Play("Idle", true);
    EXPECT_EQ(skeleton->AnimationName(), "p_Idle_2");
    adapter->SetPreAnim("");
    adapter->SetEndAnim("");
    adapter->Play("Idle", true);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
}

TEST_F(AnimatedCharacterTest, NamedEventCallbackFiresOnce) {
    int shots = 0;
    adapter->SetEvent("Shot", [&] { ++shots; });
    adapter->Play("double", false);
    // Eight frames reach 0.8 s and pass both Shot events, at 0.2 s and 0.6 s. The first uses the
    // callback up, so the second finds none.
    Frames(8);
    EXPECT_EQ(shots, 1);
}

TEST_F(AnimatedCharacterTest, EndCallbackStoredWhileOneRunsSurvives) {
    std::vector<std::string> chain;
    adapter->SetEndEvent([&] {
        chain.push_back("first");
        // The stored callback is replaced while it is itself running. The adapter therefore has to
        // empty its slot before the call; emptying it afterwards would erase the new one.
        adapter->SetEndEvent([&] { chain.push_back("second"); });
        adapter->Play("Idle", false);
    });
    adapter->Play("quick", false);
    Frames(4);
    EXPECT_EQ(chain, (std::vector<std::string>{"first"}));
    // Idle was started without looping, so its end at 1 s arrives within these 1.1 s and runs the
    // second callback.
    Frames(11);
    EXPECT_EQ(chain, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(adapter->endHandle) << "single use";
}

TEST_F(AnimatedCharacterTest, ListenersAreSubscribedOnceAcrossLevelUps) {
    // With the OnInitStat in SetUp and the one below, the set-up paths run five times in all.
    for (int level = 2; level <= 4; ++level) adapter->OnUpLevel(level);
    adapter->OnInitStat();
    // With the listeners subscribed more than once, the second delivery of the first
    // completion would run the callback chained by the first.
    std::vector<std::string> chain;
    adapter->SetEndEvent([&] {
        chain.push_back("first");
        adapter->SetEndEvent([&] { chain.push_back("second"); });
    });
    adapter->Play("quick", false);
    Frames(4);
    EXPECT_EQ(chain, (std::vector<std::string>{"first"}));
}

TEST_F(AnimatedCharacterTest, SkillChainsItsAnimationsAndLeavesItsEndEffect) {
    character->AddComponent<FearCharacter>();
    auto* skill = character->AddComponent<SkillCharacter>();
    auto info = std::make_shared<SkillCharInfo>();
    info->startSkillAnim = "cast_start";
    info->skillAnim = "cast";
    info->endSkillAnim = "cast_end";
    // The effect list is present but empty: the cast has an effect to run, with nothing in it to
    // show.
    info->skillEffect->skillEffects.emplace();
    info->endEffect->skillEffects.emplace({SubInfo{"Burn", {}}});
    // The casting animation lasts as long as it plays; the effect has no timer of its own.
    info->skillEffect->timeEffect = 0;

    skill->SetSkillCharInfo(info);
    EXPECT_EQ(machine->CurrentState(), CS::Skill);
    EXPECT_EQ(skeleton->AnimationName(), "cast_start");
    machine->SetState(CS::Move);
    EXPECT_EQ(machine->CurrentState(), CS::Skill) << "casting refuses all but death";

    // Each end callback stores the next one while it runs; the chain must reach Idle.
    Frames(4);
    EXPECT_EQ(skeleton->AnimationName(), "cast");
    Frames(4);
    EXPECT_EQ(skeleton->AnimationName(), "cast_end");
    Frames(4);
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
    EXPECT_EQ(skill->GetSkillCharInfo(), nullptr);
    // End effects are kept under the info that started them, and they outlive the cast: the
    // current info is already null here. They stay until ClearEffect is called with the same info.
    ASSERT_EQ(skill->dic_skillCharInfo_endEffect.count(info), 1u);
    EXPECT_TRUE(skill->dic_skillCharInfo_endEffect[info]) << "the end effect stays on the ship";

    skill->ClearEffect(info);
    world.Step(0.02);
    EXPECT_TRUE(skill->dic_skillCharInfo_endEffect.empty());
    EXPECT_EQ(character->parent()->GetComponent<SkillEffectController>(), nullptr);
}

TEST_F(AnimatedCharacterTest, TimedSkillEffectEndsTheCast) {
    character->AddComponent<FearCharacter>();
    auto* skill = character->AddComponent<SkillCharacter>();
    auto info = std::make_shared<SkillCharInfo>();
    info->skillAnim = "cast";
    info->skillEffect->skillEffects.emplace();
    info->skillEffect->timeEffect = 1.0f;

    skill->SetSkillCharInfo(info);
    // The 0.3 s animation has ended twice by 0.8 s, yet the state holds: with a timed effect the
    // time decides, not the animation's end.
    Frames(8);
    EXPECT_EQ(machine->CurrentState(), CS::Skill) << "the cast loops until its effect's time is up";
    // A copy with equal contents but its own identity, so the next check can tell that the new
    // info took the old one's place.
    auto replaced = std::make_shared<SkillCharInfo>(*info);
    skill->SetSkillCharInfo(replaced);
    EXPECT_EQ(skill->GetSkillCharInfo(), replaced);
    // That is 1.2 s after the first cast began but only 0.4 s after the replacement. The cast is
    // over, so replacing the info did not start a new second.
    Frames(4);
    EXPECT_EQ(machine->CurrentState(), CS::Idle);
}

TEST_F(AnimatedCharacterTest, AnUntimedSkillWithoutItsAnimationStillEnds) {
    character->AddComponent<FearCharacter>();
    auto* skill = character->AddComponent<SkillCharacter>();
    // With no skillAnim and a time of 0, neither an animation's end nor a timer is there to finish
    // the cast, so the skill must end it another way.
    auto info = std::make_shared<SkillCharInfo>();
    info->skillEffect->skillEffects.emplace();
    info->skillEffect->timeEffect = 0;

    skill->SetSkillCharInfo(info);
    Frames(4);
    EXPECT_EQ(machine->CurrentState(), CS::Idle) << "not stuck casting for good";
}

}  // namespace

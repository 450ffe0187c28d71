// The effects service: damage numbers in their element colours, one-shot particles handed back
// once played, and the sound pool and vibrations behind the player's switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/TextAnim.h"
#include "battle/TextEffect.h"
#include "battle/VFXController.h"
#include "battle/effects/VFXController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/EventParam.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/AudioSource.h"
#include "engine/Haptics.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "state/VFXConfig.h"
#include "support/LogCapture.h"

namespace {

using Drovik::EventController;
using Drovik::EventName;
using Drovik::EventParam;

// Each test gets its own fixture, so pools, sound sources and switches start anew. The world is
// declared before the log capture that refers to it, and members are destroyed in reverse order,
// so the capture goes first.
class VfxTest : public ::testing::Test {
protected:
    // Templates and config are in place before the scene is loaded, because the service is created
    // inside the load callback and works from both. The one frame at the end lets the new
    // components run before a test raises its first event.
    void SetUp() override {
        engine::Templates& templates = world.templates();
        // Both txt and text point at the same mesh, so a test can read the string through one and
        // the faded alpha through the other. The animated transform is the child, which lets the
        // number shrink without touching the root that holds its position.
        templates.Register("Fx/DamageText", [](engine::Node& root) {
            auto* anim = root.AddComponent<TextAnim>();
            engine::Node* body = root.AddChild("Body");
            auto* mesh = body->AddComponent<engine::TextMesh>();
            anim->txt = mesh;
            anim->text = mesh;
            anim->trans = body;
        });
        templates.Register("Fx/Audio", [](engine::Node& root) { root.AddComponent<engine::AudioSource>(); });
        for (const char* name : {"Fx/Merge", "Fx/MainShipDead", "Fx/AtkUp"})
            templates.Register(name, [](engine::Node& root) {
                auto* particles = root.AddComponent<engine::ParticleSystem>();
                particles->duration = 0.5f;
                // With this off, a fresh clone does not start by itself, so a play seen in a test
                // was asked for by the code under test.
                particles->playOnAwake = false;
            });

        auto config = std::make_shared<Drovik::GameConfig>();
        config->vfxConfig = std::make_shared<Drovik::VFXConfig>();
        Drovik::VFXConfig& vfx = *config->vfxConfig;
        vfx.txtDamgeEffect = "Fx/DamageText";
        vfx.mergeShipParticle = "Fx/Merge";
        vfx.effectMainShipDead = "Fx/MainShipDead";
        vfx.effectAtkUp = "Fx/AtkUp";
        vfx.soundGem = {"gem", 0.5f};
        Drovik::Pool::Set(config);

        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            // The service is a child of the controller's node. A sound source placed beside it
            // therefore has that node as its parent, which the sound test checks.
            engine::Node* fxNode = root->AddChild("Vfx");
            service = fxNode->AddComponent<Drovik::VFXController>();
            service->audioSource = "Fx/Audio";
        });
        Frames(1);
    }
    // Time passes only through these steps. With the default of 0.1 s, Frames(8) is 0.8 s, which
    // outlasts the half-second particles.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }
    // Null entries count as zero, and each playing source adds one because the bool converts to 0
    // or 1.
    int Playing() const {
        int n = 0;
        for (const auto& source : service->m_ListAudio) n += source && source->isPlaying();
        return n;
    }

    engine::World world;
    LogCapture log{world};
    Drovik::VFXController* service = nullptr;
};

TEST_F(VfxTest, DamageNumbersShowInTheirColourAndRecycleAfterOneSecond) {
    // The final true marks the hit as critical, which is why colorCrit is expected below.
    EventController::RaiseEvent(EventName::DMG_EFFECT, EventParam(nullptr, engine::Vector3(2, 3, 0), "1.5K", true));
    TextAnim* crit = world.FindObjectOfType<TextAnim>();
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->txt->text, "1.5K");
    EXPECT_EQ(crit->txt->color, crit->colorCrit);
    EXPECT_EQ(crit->transform().position(), engine::Vector3(2, 3, 0));

    // Nine steps stop at 0.9 s and two more reach 1.1 s. Neither check falls on 1.0 s itself,
    // where the rounding of summed 0.1 steps could tip the result either way.
    Frames(9, 0.1);
    EXPECT_TRUE(crit->node()->activeSelf()) << "still showing at 0.9 s";
    Frames(2, 0.1);
    EXPECT_FALSE(crit->node()->activeSelf()) << "recycled at 1.0 s";
    // The clone goes back shrunk to a tenth and fully transparent, so the next use has to restore
    // both scale and alpha or its number could not be seen.
    EXPECT_NEAR(crit->trans->transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_NEAR(crit->text->color.a, 0.0f, 1e-4f);

    // An element's number: the same pooled clone comes back, animated afresh.
    engine::Node* holder = world.CreateNode("Burning");
    auto* effect = holder->AddComponent<TextEffect>();
    struct Case {
        Drovik::AmmunitionType type;
        // A pointer to member names the colour field, so the expected colour is read from the very
        // clone that was found instead of being repeated here.
        engine::Color TextAnim::*colour;
    };
    for (Case c : {Case{Drovik::AmmunitionType::IceShard, &TextAnim::colorIce},
                   Case{Drovik::AmmunitionType::FireBolt, &TextAnim::colorFire},
                   Case{Drovik::AmmunitionType::PlasmaRay, &TextAnim::colorPlasma}}) {
        // The type is set first because it decides the colour of the number played next.
        effect->SetType(c.type);
        effect->PlayTextEffect(Drovik::BigInteger(1234), {0, 0, 0});
        TextAnim* number = world.FindObjectOfType<TextAnim>();
        ASSERT_NE(number, nullptr);
        // The expected text comes from the same formatter, so a change in number style does not
        // break this test.
        EXPECT_EQ(number->txt->text, Drovik::NumberHelper::ToStringValue(Drovik::BigInteger(1234)));
        EXPECT_EQ(number->txt->color, number->*c.colour);
        // The 1.1 s lets the number finish and be recycled before the next case needs it. Four
        // numbers in a row can then share one clone, as the pool size after the loop confirms.
        Frames(11, 0.1);
        EXPECT_FALSE(number->node()->activeSelf());
    }
    EXPECT_EQ(world.templates().PoolSize("Fx/DamageText"), 1u);

    // A number nobody colours comes back in the template's colour, not the last user's.
    TextAnim* plain = service->PlayDamgeEffect({0, 0, 0}, "7");
    ASSERT_NE(plain, nullptr);
    // The template sets no colour on its mesh and white is expected, although the clone was last
    // used with colorPlasma.
    EXPECT_EQ(plain->txt->color, engine::Color::white());
}

TEST_F(VfxTest, OneShotParticlesAreHandedBackOncePlayed) {
    for (int round = 0; round < 3; ++round) {
        EventController::RaiseEvent(EventName::MERGE_EFFECT, EventParam(nullptr, engine::Vector3(1, 1, 0)));
        // This event carries no parameter, unlike the merge event, which passes a position.
        EventController::RaiseEvent(EventName::MAIN_SHIP_DEAD);
        Frames(8);  // past the half-second play
    }
    EXPECT_EQ(world.templates().PoolSize("Fx/Merge"), 1u) << "each merge reuses the played particle";
    EXPECT_EQ(world.templates().PoolSize("Fx/MainShipDead"), 1u);

    // The attack-up particle is cloned once and replayed at each event.
    EventController::RaiseEvent(EventName::ATK_UP_EFFECT);
    Frames(8);
    EventController::RaiseEvent(EventName::ATK_UP_EFFECT);
    // The same clone is kept in atkEffect, so its own play count reaches 2 while the pool stays at
    // one.
    EXPECT_EQ(service->atkEffect->playCount(), 2);
    EXPECT_EQ(world.templates().PoolSize("Fx/AtkUp"), 1u);
}

TEST_F(VfxTest, ADeadShipsParticleReturnsUnderItOncePlayed) {
    engine::Node* ship = world.CreateNode("Enemy");
    ship->transform().SetPosition({4, 0, 0});
    // This is the global VFXController that sits on a ship, not Drovik::VFXController, the
    // service. Only three Drovik names are imported above, so the unqualified name means this one.
    auto* effects = ship->AddComponent<VFXController>();
    engine::Node* smoke = ship->AddChild("Smoke");
    auto* particles = smoke->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    smoke->transform().SetLocalPosition({0, 1, 0});
    effects->deadEffect = particles;

    // The effect must be played before the ship is switched off, since playing it is what detaches
    // the smoke. As a scene root it is then out of reach of the ship's inactive state.
    effects->PlayDeadEffect();
    ship->SetActive(false);  // the ship leaves play; its smoke stays behind and plays
    EXPECT_EQ(smoke->parent(), nullptr);
    EXPECT_TRUE(particles->isPlaying());
    Frames(8);
    EXPECT_EQ(smoke->parent(), ship) << "a reused ship finds its effect again";
    // The smoke was at (4, 1, 0) in the world, so getting (0, 1, 0) back shows that the local
    // offset under the ship is restored, not the world position.
    EXPECT_EQ(smoke->transform().localPosition(), engine::Vector3(0, 1, 0));

    // With the owner gone the played effect is destroyed, not left in the scene.
    ship->SetActive(true);
    effects->PlayDeadEffect();
    // The ship is destroyed while the smoke is detached and playing, so the smoke does not go down
    // with it and has to be cleaned up by itself.
    world.Destroy(ship);
    Frames(8);
    EXPECT_EQ(world.FindObjectOfType<engine::ParticleSystem>(true), nullptr);
}

TEST_F(VfxTest, SoundsShareAPoolAndTheSwitchesSilenceTheirOutput) {
    // No frame passes between the eight events, so no source becomes free and each event needs one
    // of its own.
    for (int i = 0; i < 8; ++i) EventController::RaiseEvent(EventName::SOUND_GEM);
    EXPECT_EQ(service->m_ListAudio.size(), 8u);
    EXPECT_EQ(Playing(), 8);
    ASSERT_TRUE(service->m_ListAudio[0]->clip);
    EXPECT_EQ(service->m_ListAudio[0]->clip->name, "gem");
    EXPECT_FLOAT_EQ(service->m_ListAudio[0]->volume, 0.3f);
    EXPECT_EQ(service->m_ListAudio[0]->node()->parent(), service->node()->parent()) << "beside the service";

    Frames(6);  // the clips end
    EventController::RaiseEvent(EventName::SOUND_GEM);
    EXPECT_EQ(service->m_ListAudio.size(), 8u) << "a finished source is reused";
    EXPECT_EQ(Playing(), 1);

    auto& haptics = world.Local<engine::Haptics>();
    // The test flips switches on the player state held in the pool, and the very next event has to
    // respect them without a frame in between.
    auto player = Drovik::Pool::Get<Drovik::PlayerSecret>();
    player->isHaveSound = false;
    EventController::RaiseEvent(EventName::SOUND_GEM);
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
    EventController::RaiseEvent(EventName::LIGHT_HAPTIC);
    // The one source still playing is from the event raised before the switch went off; no time
    // has passed since. The muted event adds none, and both vibrations still come through because
    // sound and haptics have separate switches.
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(haptics.Count(engine::Haptics::Kind::Heavy), 1);
    EXPECT_EQ(haptics.Count(engine::Haptics::Kind::Light), 1);

    player->isHaveHaptic = false;
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
    // The count is a running total, so staying at 1 means the second heavy vibration was dropped.
    EXPECT_EQ(haptics.Count(engine::Haptics::Kind::Heavy), 1);
}

}  // namespace

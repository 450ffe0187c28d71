// The four expeditions in the game's own scene: each starts from the running level, runs
// against its timer and ends with its reward, or loses the level when its time runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/RealDamge.h"
#include "core/Controllers.h"
#include "core/_BaseBehaviour.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/traits/TraitController.h"
#include "features/traits/TraitSaveData.h"
#include "core/Pool.h"
#include "modes/BaseSiegeController.h"
#include "modes/BaseSiegeDieController.h"
#include "modes/Game.h"
#include "modes/HydraController.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "ui/BackgroundAnim.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupReward.h"

using namespace Drovik;

namespace {

constexpr int32_t BOSS = WaveController::EXPEDITION_BOSS;
constexpr int32_t CRYSTAL = WaveController::EXPEDITION_CRYSTAL;
constexpr int32_t SIEGE = WaveController::EXPEDITION_SIEGE;
constexpr int32_t HYDRA = WaveController::EXPEDITION_HYDRA;

/// The built game, its first wave on the field, with an expedition about to start.
struct ExpeditionGame {
    ExpeditionGame() { game.StepUntil([&] { return !Foes().empty(); }, 5); }

    WaveController* Waves() const { return Controllers::Get<WaveController>(); }
    UIGroup* Ui() const { return Pool::Get<UIGroup>(); }
    PopupReward* Reward() const { return Ui()->PopupReward(); }
    ExpeditionSaveData& Save() const { return _BaseBehaviour::BattleData()->expeditionSave; }
    std::vector<EntityController*> Foes() const {
        std::vector<EntityController*> out;
        for (const auto& ref : Waves()->enemies)
            if (EntityController* e = ref.get(); e && !e->hpController->isDie()) out.push_back(e);
        return out;
    }
    /// Steps in frames of 0.05 s, a fast and still faithful pace for the battle.
    template <class F>
    bool Until(F done, double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (done()) return true;
            game.world.Step(0.05);
        }
        return done();
    }
    /// Starts the expedition; the main ship then takes no harm, so only the clock or the
    /// player's hits decide it.
    void Start(int32_t id, int32_t level) {
        Waves()->StartExpedition(id, level);
        if (EntityController* ship = game.Group()->ship.get()) ship->isInvincible = true;
    }
    /// Hits `foe` with more than it can take, as the fleet's guns would.
    static void Sink(EntityController* foe) {
        RealDamge hit;
        hit.physicDamage = foe->hpController->HP() * 10;
        foe->Hit(hit);
    }
    /// Sinks every opponent as it comes until the expedition is over.
    void SinkAll(double seconds) {
        Until([&] {
            for (EntityController* foe : Foes())
                if (!foe->isInvincible) Sink(foe);
            return !Waves()->isExpedition;
        }, seconds);
    }
    /// Makes every opponent that comes unsinkable until the expedition is over.
    void Endure(double seconds) {
        Until([&] {
            for (EntityController* foe : Foes()) foe->isInvincible = true;
            return !Waves()->isExpedition;
        }, seconds);
    }
    /// The newest background's template.
    std::string Background() const {
        const engine::Node* holder = game.Group()->bgAnim->bgHolder.get();
        return holder->children().empty() ? std::string() : holder->children().front()->name();
    }

    GameWorld game;
};

}  // namespace

TEST(ExpeditionScene, EachExpeditionIsWonInTheSceneAndPaysItsReward) {
    struct Case {
        int32_t id;
        RewardType reward;
        const char* opponent;  // the template of its opponent, "" for the siege's base
    };
    const Case cases[] = {{BOSS, RewardType::Gem, "Expedition/GemBoss"},
                          {CRYSTAL, RewardType::Crystal, "Expedition/CrystalShip"},
                          {SIEGE, RewardType::TraitPoint, ""},
                          {HYDRA, RewardType::Shell, "Expedition/Hydra"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("expedition " + std::to_string(c.id));
        ExpeditionGame g;
        ASSERT_TRUE(g.game.Group()->isStartSpawnIsland);
        g.Start(c.id, 1);
        EXPECT_TRUE(g.Foes().empty()) << "the level's enemies went";
        EXPECT_TRUE(g.game.Group()->listIsland.empty()) << "the islands stop";
        EXPECT_TRUE(g.Ui()->PopupExpedition()->node()->activeSelf());
        EXPECT_EQ(g.Ui()->PopupExpedition()->labelLevel->text, "Lv.1") << "the panel shows the level played";
        ASSERT_TRUE(g.Until([&] { return !g.Foes().empty(); }, 3)) << "the first opponent comes";
        if (*c.opponent) {
            EXPECT_EQ(g.Foes().front()->node()->name(), c.opponent);
        }

        const int32_t before = c.id == SIEGE ? g.Save().baseSiegeLevel : 0;
        if (c.id == SIEGE) {
            // The siege has no last wave: it is won when its time is up, with the rows the guns
            // absorbed. One row's worth moves it to level 2.
            BaseSiegeController* base = Controllers::Get<TraitController>()->baseSiege.get();
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(base->Guns().size(), 3u);
            EntityController* gun = base->Guns().front();
            RealDamge hit;
            hit.physicDamage = gun->hpController->HP();
            gun->Hit(hit);
            EXPECT_EQ(g.Waves()->expeditionLevel, 2);
            EXPECT_EQ(g.Foes().size(), 3u) << "a siege gun never sinks";
            g.Endure(45);
        } else if (c.id == HYDRA) {
            EXPECT_EQ(g.Background(), g.game.Group()->Config()->hydraBackground.bgPrefab);
            ASSERT_TRUE(g.Until([&] { return !g.Foes().front()->isInvincible; }, 10)) << "its entrance ends";
            // Each hit takes at most a third, and a lost head opens a 1.1-s window.
            g.SinkAll(10);
        } else {
            g.SinkAll(40);
        }
        ASSERT_FALSE(g.Waves()->isExpedition);
        EXPECT_FALSE(_BaseBehaviour::Game()->isGameOver) << "the level goes on";
        ASSERT_TRUE(g.Reward()->node()->activeSelf());
        EXPECT_EQ(g.Reward()->type, c.reward);
        EXPECT_FALSE(g.Ui()->PopupExpedition()->node()->activeSelf());
        EXPECT_TRUE(g.game.Group()->isStartSpawnIsland) << "the islands come back";
        EXPECT_FALSE(g.game.Group()->listIsland.empty());
        EXPECT_NE(g.Background(), g.game.Group()->Config()->hydraBackground.bgPrefab);
        switch (c.id) {
            case BOSS: EXPECT_EQ(g.Save().bossLevel, 2); break;
            case CRYSTAL: EXPECT_EQ(g.Save().crystalLevel, 2); break;
            case SIEGE: EXPECT_EQ(g.Save().baseSiegeLevel, std::max(before, 1)); break;
            case HYDRA: EXPECT_EQ(g.Save().hydraAssaultLevel, 2); break;
        }
        EXPECT_EQ(Controllers::Get<TraitController>()->baseSiege.get(), nullptr);

        // The claim button pays the reward of the level played.
        const BigInteger gems = _BaseBehaviour::PlayerData()->gem;
        const BigInteger crystals = _BaseBehaviour::BattleData()->cyrstal;
        const BigInteger points = Pool::Get<TraitSaveData>()->point;
        const BigInteger shells = _BaseBehaviour::accessoriesData()->shell;
        const BigInteger amount = g.Reward()->amount;
        EXPECT_GT(amount, BigInteger(0));
        EXPECT_EQ(g.Reward()->labelAmount->text, amount.ToString()) << "the popup shows what it pays";
        g.Reward()->mainPanel->FindChild("btnClaim")->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(_BaseBehaviour::PlayerData()->gem - gems, c.reward == RewardType::Gem ? amount : BigInteger(0));
        EXPECT_EQ(_BaseBehaviour::BattleData()->cyrstal - crystals,
                  c.reward == RewardType::Crystal ? amount : BigInteger(0));
        EXPECT_EQ(Pool::Get<TraitSaveData>()->point - points, c.reward == RewardType::TraitPoint ? amount : BigInteger(0));
        EXPECT_EQ(_BaseBehaviour::accessoriesData()->shell - shells, c.reward == RewardType::Shell ? amount : BigInteger(0));

        // The interrupted wave comes again.
        EXPECT_TRUE(g.Until([&] { return !g.Foes().empty(); }, 3));
        EXPECT_EQ(g.game.log.Texts({engine::LogKind::Error}), std::vector<std::string>{});
    }
}

TEST(ExpeditionScene, AnExpeditionOutOfTimeLosesTheLevel) {
    // The siege is the exception: it has no last wave, so its time up is a win (above).
    struct Case {
        int32_t id;
        double limit;  // game seconds from the start to the end, entrance included
    };
    for (const Case& c : {Case{BOSS, 42}, Case{CRYSTAL, 42}, Case{HYDRA, 70}}) {
        SCOPED_TRACE("expedition " + std::to_string(c.id));
        ExpeditionGame g;
        g.Start(c.id, 1);
        g.Endure(c.limit + 2);
        EXPECT_FALSE(g.Waves()->isExpedition);
        EXPECT_TRUE(_BaseBehaviour::Game()->isGameOver) << "the running level is lost";
        EXPECT_FALSE(g.Reward()->node()->activeSelf());
        EXPECT_EQ(g.Save().bossLevel + g.Save().crystalLevel + g.Save().hydraAssaultLevel, 3) << "no record moves";
        EXPECT_TRUE(g.Until([&] { return g.Ui()->ScreenLevelLose()->node()->activeSelf(); }, 3));
        EXPECT_EQ(g.game.log.Texts({engine::LogKind::Error}), std::vector<std::string>{});
    }
}

TEST(ExpeditionScene, QuittingTheSiegeLosesTheLevel) {
    ExpeditionGame g;
    g.Start(SIEGE, 1);
    ASSERT_TRUE(g.Until([&] { return !g.Foes().empty(); }, 3));
    g.Ui()->PopupExpedition()->node()->FindChild("btnQuit")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(g.Waves()->isExpedition);
    EXPECT_EQ(Controllers::Get<TraitController>()->baseSiege.get(), nullptr);
    EXPECT_TRUE(g.Foes().empty());
    EXPECT_TRUE(_BaseBehaviour::Game()->isGameOver);
    EXPECT_FALSE(g.Reward()->node()->activeSelf());
}

// The die hook restarts the siege when its part sinks; a gun of the siege never sinks (its hit
// points move the siege up a level), so a hook on a gun could never fire.
TEST(ExpeditionScene, EverySiegePartWithTheDieHookCanSink) {
    ExpeditionGame g;
    g.Start(SIEGE, 1);
    ASSERT_TRUE(g.Until([&] { return !g.Foes().empty(); }, 3));
    BaseSiegeController* base = Controllers::Get<TraitController>()->baseSiege.get();
    ASSERT_NE(base, nullptr);
    for (BaseSiegeDieController* hook : base->node()->GetComponentsInChildren<BaseSiegeDieController>()) {
        const EntityController* part = hook->node()->GetComponent<EntityController>();
        ASSERT_NE(part, nullptr) << hook->node()->name();
        EXPECT_NE(part->typeShip, TypeShip::ExpeditionBaseSiege) << hook->node()->name();
    }
}

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BigInteger.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/mastery/MasteryData.h"
#include "features/mastery/MasterySaveData.h"
#include "modes/TapController.h"
#include "services/ServicesController.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/IFleetMultiplicative.h"
#include "state/IMultiplicative.h"
#include "state/IResourceMultiplicative.h"
#include "state/ISummative.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerShipConfig.h"
#include "state/UpgradeConfig.h"
#include "support/EventRecorder.h"

namespace statscene {

using Drovik::BigInteger;

/// A player-stat factor contributor whose answers the test sets.
struct ScriptedFactor : Drovik::_BaseBehaviour, Drovik::IMultiplicative {
    // The multiply values start at 100 and the two boss values at 0, so a test sets just the
    // fields it is about.
    BigInteger atk = 100, hp = 100, recovery = 100, skill = 100, boss = 0, bossNeutral = 0;
    float income = 100, speed = 100, critDmg = 100;

    // Must be spelled out: the constructor below would otherwise suppress the implicit default
    // one.
    ScriptedFactor() = default;
    // Sets the attack value and leaves the rest at their initial values: `ScriptedFactor(250)`
    // answers 250 for attack, 100 for hit points and 0 for the boss values.
    explicit ScriptedFactor(BigInteger atk_) : atk(std::move(atk_)) {}

    BigInteger GetAtkMultiplyValue() const override { return atk; }
    BigInteger GetHpMultiplyValue() const override { return hp; }
    float GetIncomeMultiplyValue() const override { return income; }
    float GetAttackSpeedMultiplyValue() const override { return speed; }
    BigInteger GetHpRecoveryMultiplyValue() const override { return recovery; }
    float GetCritDmgMultiplyValue() const override { return critDmg; }
    BigInteger GetSkillDamageMultiplyValue() const override { return skill; }
    // The spelling has to match the interface, or `override` fails to compile. This value and the
    // neutral one below come from separate fields, so a test can tell which of the two was used.
    BigInteger GetBonusDamgeAgainistBoss() const override { return boss; }
    BigInteger NeutralBonusDamgeAgainistBoss() const override { return bossNeutral; }
};

/// A player-stat point contributor whose answers the test sets.
struct ScriptedPoints : Drovik::_BaseBehaviour, Drovik::ISummative {
    float dodge = 0, critRate = 0, critDamage = 0;
    float GetDodge() const override { return dodge; }
    float GetCritRate() const override { return critRate; }
    float GetCritDamage() const override { return critDamage; }
};

// A fleet factor contributor whose answers the test sets. Speeds are floats and attacks are
// `BigInteger`, as the interface asks, and all five start at 100.
struct ScriptedFleet : Drovik::_BaseBehaviour, Drovik::IFleetMultiplicative {
    float flySpeed = 100, aircraftSpeed = 100, shipSpeed = 100;
    BigInteger shipAtk = 100, aircraftAtk = 100;
    float GetAircraftFlySpeedMultiplyValue() const override { return flySpeed; }
    float GetAircraftAtkSpeedMultiplyValue() const override { return aircraftSpeed; }
    float GetMiniShipAtkSpeedMultiplyValue() const override { return shipSpeed; }
    BigInteger GetMiniShipAtkMultiplyValue() const override { return shipAtk; }
    BigInteger GetAircraftAtkMultiplyValue() const override { return aircraftAtk; }
};

// A resource factor contributor whose answers the test sets. The field names differ from the
// getters: `silver` answers for the offline reward and `seconds` for the battle time limit.
struct ScriptedResource : Drovik::_BaseBehaviour, Drovik::IResourceMultiplicative {
    // `seconds` is an amount to add, not a factor, so it starts at 0 where the others start at
    // 100.
    int32_t exp = 100, seconds = 0;
    BigInteger silver = 100;
    int32_t GetExpPerCrystalMultiplyValue() const override { return exp; }
    BigInteger GetOfflineRewardMultiplyValue() const override { return silver; }
    int32_t GetBattleTimeLimitAddValue() const override { return seconds; }
};


/// A mastery node with its bonus rows (level, bonus text).
inline Drovik::MasteryData MasteryNode(int32_t id, Drovik::MasteryType type,
                                       std::vector<std::pair<int32_t, std::string>> rows,
                                       int32_t maxLevel = Drovik::MasteryData::UNLIMITED) {
    // The rows go in exactly in the order given, with no sorting and no check for a repeated
    // level, so the caller decides both.
    Drovik::MasteryData node;
    node.id = id;
    node.type = type;
    node.maxLevel = maxLevel;
    for (auto& [level, bonus] : rows) {
        Drovik::MasteryBonusData row;
        row.level = level;
        row.bonus = bonus;
        node.masteryBonusDatas.push_back(row);
    }
    return node;
}

/// Stores the player's level of a mastery node in the pooled record.
inline void RaiseMasteryNode(int32_t id, int32_t level) {
    // A new node object is made on each call, so code still holding the earlier one keeps seeing
    // the earlier level.
    auto node = std::make_shared<Drovik::MasteryNodeData>();
    node->id = id;
    node->level = level;
    // Replaces an existing entry, so the level is set and not added up: calls with level 2 and
    // then 5 for the same id leave 5.
    Drovik::Pool::Get<Drovik::MasterySaveData>()->dictMasteryNode.insert_or_assign(id, node);
}

/// A configuration with the main ship's attack and hit-point rows.
inline std::shared_ptr<Drovik::GameConfig> MakeConfig(float atkInit = 10, float atkPerLevel = 5, float hpInit = 100,
                                                      float hpPerLevel = 20) {
    // With the defaults, attack gets 10 plus a per-level value of 5, and hit points get 100 and
    // 20. Each call returns a separate configuration, so changing one test's rows leaves another's
    // alone.
    auto config = std::make_shared<Drovik::GameConfig>();
    config->dataConfig = std::make_shared<Drovik::DataConfig>();
    config->dataConfig->statConfig = std::make_shared<Drovik::UpgradeConfig>();
    Drovik::StatsData atk;
    atk.type = Drovik::TypeUpgrade::Atk;
    atk.initValue = atkInit;
    atk.valuePerLevel = atkPerLevel;
    Drovik::StatsData hp;
    hp.type = Drovik::TypeUpgrade::HP;
    hp.initValue = hpInit;
    hp.valuePerLevel = hpPerLevel;
    // These two rows are the whole table; a test that needs another upgrade type has to add its
    // row.
    config->dataConfig->statConfig->statsData = {atk, hp};
    // The two ship configurations hold no data from here, but they exist, so code that follows
    // these pointers does not meet null.
    config->dataConfig->playerShipConfig = std::make_shared<Drovik::PlayerShipConfig>();
    config->mergeShipConfig = std::make_shared<Drovik::MergeShipConfig>();
    return config;
}

/// The battle scene's stat owners under one event controller, in the scene's order: services,
/// data, the tap controller (an owner of a record the contributors read), the player
/// aggregator, the fleet and resource aggregators, and an event recorder.
struct StatScene {
    // Made together with the struct and handed over in `Load`, so a test that wants other rows has
    // to replace the pointer before that call.
    std::shared_ptr<Drovik::GameConfig> config = MakeConfig();
    // This and the pointers below are null until `Load` fills them. The struct does not own the
    // components and must not delete them.
    Drovik::PlayerBattleController* player = nullptr;
    Drovik::FleetController* fleet = nullptr;
    Drovik::GameResourcesController* resources = nullptr;
    Drovik::TapController* tap = nullptr;
    EventRecorder* recorder = nullptr;

    /// `contributors` adds components to the owners' nodes before anything wakes.
    void Load(engine::World& world, const std::function<void(StatScene&)>& contributors = {}) {
        // The lambdas capture by reference, and `config` is read while the scene is being built.
        // Children are added in a fixed order, which the scene's wake-up may follow, so a new
        // owner should be placed with care.
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            root->AddChild("Services")->AddComponent<Drovik::ServicesController>();
            root->AddChild("Data")->AddComponent<Drovik::DataController>(config);
            tap = root->AddChild("Tap")->AddComponent<Drovik::TapController>();
            player = root->AddChild("PlayerBattle")->AddComponent<Drovik::PlayerBattleController>();
            fleet = root->AddChild("Fleet")->AddComponent<Drovik::FleetController>();
            resources = root->AddChild("Resources")->AddComponent<Drovik::GameResourcesController>();
            recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
            // Runs last, when all the pointers above are set, so the callback can use
            // `PlayerNode()` and its siblings. The test guards the default empty function, which
            // would throw if called.
            if (contributors) contributors(*this);
        });
    }
    // The four node getters dereference their pointer, so they may be called from the
    // `contributors` callback or after `Load`, not before.
    engine::Node* PlayerNode() const { return player->node(); }
    engine::Node* FleetNode() const { return fleet->node(); }
    engine::Node* ResourcesNode() const { return resources->node(); }
    engine::Node* TapNode() const { return tap->node(); }
};

}  // namespace statscene

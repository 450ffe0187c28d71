#pragma once
// Small scripted battle scenes: an event controller with an event log, the wave controller,
// the stat aggregator's record, and entities with hit-point bars.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "battle/HPBar.h"
#include "battle/TypeShip.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventParam.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/LogSinks.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "modes/WaveController.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

using Journal = std::vector<std::string>;

/// Every event raised on the bus, optionally also written into a shared journal so the events
/// interleave with the hooks' calls.
struct EventLog : Drovik::_BaseBehaviour, Drovik::IController, Drovik::IEventListener {
    struct Entry {
        std::string name;
        Drovik::EventParam param;
    };
    std::vector<Entry> events;
    Journal* journal = nullptr;

    void LocateController() override { Drovik::Controllers::Add<EventLog>(this); }
    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view name, Drovik::EventParam param) override {
        events.push_back({std::string(name), param});
        if (journal) journal->push_back(std::string(name));
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    const Entry* Last(std::string_view name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

class BattleScene {
public:
    explicit BattleScene(uint32_t seed = 7) {
        world.logSinks().SetStderr(false);  // quiet runs; LogCapture still sees every line
        world.random().InitState(seed);
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            events = root->AddChild("Events")->AddComponent<EventLog>();
            waves = root->AddChild("Waves")->AddComponent<Drovik::WaveController>();
        });
        player = world.CreateNode("PlayerBattle")->AddComponent<Drovik::PlayerBattleController>();
        Drovik::Controllers::Add(player);
    }

    /// An entity with a bar child (or none), at `position`, its record's HP set. Started by
    /// the next `Step`.
    EntityController* AddEntity(const std::string& name, TypeShip type, const std::string& tag,
                                engine::Vector3 position, Drovik::BigInteger hp = 100, bool withBar = true) {
        engine::Node* node = world.CreateNode(name);
        node->SetTag(tag);
        node->transform().SetPosition(position);
        auto* entity = node->AddComponent<EntityController>();
        entity->typeShip = type;
        if (withBar) {
            auto* bar = node->AddChild("HP")->AddComponent<HPBar>();
            entity->hpController = bar;
        }
        auto record = std::make_shared<EntityInfo>();
        record->HP = hp;
        entity->SetInfo(record);
        return entity;
    }

    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }

    engine::World world;
    EventLog* events = nullptr;
    Drovik::WaveController* waves = nullptr;
    Drovik::PlayerBattleController* player = nullptr;
};

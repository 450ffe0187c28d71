#pragma once
// Small scripted battle scenes: an event controller with an event recorder, the wave controller,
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
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "modes/WaveController.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"
#include "support/EventRecorder.h"

using Journal = std::vector<std::string>;


class BattleScene {
public:
    explicit BattleScene(uint32_t seed = 7) {
        world.logSinks().SetStderr(false);  // quiet runs; LogCapture still sees every line
        world.random().InitState(seed);
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            events = root->AddChild("Events")->AddComponent<EventRecorder>();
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
    EventRecorder* events = nullptr;
    Drovik::WaveController* waves = nullptr;
    Drovik::PlayerBattleController* player = nullptr;
};

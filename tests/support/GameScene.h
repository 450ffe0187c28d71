#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventController.h"
#include "core/IEventListener.h"
#include "core/StaticObjectsContainer.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "services/ServicesController.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "support/EventRecorder.h"

namespace scenetest {



/// An in-memory store that counts the saves that had something to commit.
class CountingPrefs : public engine::Prefs {
public:
    bool Save() override {
        if (HasPendingChanges()) ++commits;
        return Prefs::Save();
    }
    int commits = 0;
};

/// The game's start-up shape: the services hub under the persistent container, then the event
/// controller with the data controller as its first member, the test's members, and a recorder.
struct GameScene {
    Drovik::EventController* events = nullptr;
    Drovik::ServicesController* services = nullptr;
    Drovik::DataController* data = nullptr;
    EventRecorder* recorder = nullptr;
    std::shared_ptr<Drovik::GameConfig> config = std::make_shared<Drovik::GameConfig>();

    /// `members` adds the test's own members below the event controller's node.
    void Load(engine::World& world, const std::function<void(engine::World&, engine::Node*)>& members = {}) {
        world.LoadScene([&](engine::World& w) {
            engine::Node* container = w.CreateNode("Static");
            auto* statics = container->AddComponent<Drovik::StaticObjectsContainer>();
            engine::Node* parent = container->AddChild("Controllers");
            statics->staticControllersParent = parent;
            services = parent->AddChild("Services")->AddComponent<Drovik::ServicesController>();
            engine::Node* root = w.CreateNode("EventController");
            events = root->AddComponent<Drovik::EventController>();
            data = root->AddChild("Data")->AddComponent<Drovik::DataController>(config);
            if (members) members(w, root);
            recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
        });
    }
};

}  // namespace scenetest

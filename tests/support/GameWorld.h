#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "core/_BaseBehaviour.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefs.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "services/ConsentMock.h"
#include "support/LogCapture.h"

/// The game as the executable builds it, on a manual clock: in memory, or saving into `folder`.
struct GameWorld {
    GameWorld() { Load(); }
    explicit GameWorld(const std::filesystem::path& folder) {
        world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder));
        Load();
    }
    /// Steps frames of 1/60 s until `done` or `seconds` of real time.
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            world.Step(1.0 / 60);
        }
        return done();
    }
    void Step(double seconds) {
        StepUntil([] { return false; }, seconds);
    }
    Drovik::GamePlayGroup* Group() const { return Drovik::_BaseBehaviour::GamePlay(); }

    std::vector<std::string> lines;
    engine::World world{std::make_shared<engine::ManualClock>()};
    LogCapture log{world};
    Drovik::LevelReport* report = nullptr;

private:
    void Load() {
        engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
        world.random().InitState(1);
        // Consent given before, so the scene starts at once as on every run after the first.
        world.prefs().SetInt(Drovik::ConsentMock::IS_ACCEPT_CONSENT, 1);
        world.LoadScene(Drovik::GameScene::Build);
        report = Drovik::GameScene::Report(world);
        report->onLine = [this](const std::string& line) { lines.push_back(line); };
    }
};

#pragma once
#include <memory>

#include "engine/World.h"
#include "services/AdsConfig.h"
#include "services/AmazonConfig.h"
#include "services/ApplovinModule.h"
#include "services/ServicesController.h"
#include "services/SimulatedMediation.h"

/// The live advertisement module over the simulated mediation service, quick to start and load,
/// put in the hub's place. With `rewardCompletes` false every rewarded advertisement is closed
/// before its reward, which the module answers with nothing, as it does on a device.
struct SimulatedAds {
    static constexpr float SECONDS = 1;

    SimulatedAds(Drovik::ServicesController& hub, bool rewardCompletes) {
        Drovik::PlatformServicesConfig::Mediation config;
        config.initDelay = 0;
        config.loadDelay = 0.1f;
        config.interstitialSeconds = SECONDS;
        config.rewardSeconds = SECONDS;
        config.rewardCompletes = rewardCompletes;
        mediation = std::make_shared<Drovik::SimulatedMediation>(config, true);
        module = std::make_shared<Drovik::ApplovinModule>(mediation, nullptr, true, false);
        Drovik::AdsConfig units;
        units.android = {"test-key", "inter-1", "banner-1", "reward-1"};
        module->Init({}, units, Drovik::AmazonConfig{}, true, true, {}, {});
        hub.SetAds(module);
    }
    /// Asks for a rewarded one; it is ready after the load delay. Asked before the service is
    /// up, it fails: `Ready` asks again.
    void Load() { module->Load(Drovik::AdsEnum::REWARD, {}); }
    bool Ready() {
        if (module->IsLoaded(Drovik::AdsEnum::REWARD)) return true;
        Load();
        return false;
    }
    /// Steps `world` a frame at a time until a rewarded one is ready, for at most a second.
    bool WaitUntilReady(engine::World& world) {
        for (int frame = 0; frame < 60; ++frame) {
            if (Ready()) return true;
            world.Step(1.0 / 60);
        }
        return Ready();
    }
    bool Showing() const { return mediation->isShowingFull(); }

    std::shared_ptr<Drovik::SimulatedMediation> mediation;
    std::shared_ptr<Drovik::ApplovinModule> module;
};

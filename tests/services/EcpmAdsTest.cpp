/*
 * Checks how EcpmAdsModule divides its calls between a default advertisement source and a list of
 * others. Until a kind is switched on with SetUseEcpm, its calls go to the default. Once it is on,
 * a load becomes a routine that advances with world.Step and asks the listed sources in order, and
 * a show picks the loaded source with the highest eCPM. The scripted sources count their calls, so
 * the tests read the routing from the counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/EcpmAdsModule.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

/// An advertisement source whose loaded flag, unit and eCPM the test sets; it counts its calls.
struct ScriptedAds : IAdsService {
    ScriptedAds(std::string unit_, double ecpm_) : unit(std::move(unit_)), ecpm(ecpm_) {}
    std::string GetInfo(AdsEnum) override { return unit; }
    bool IsAcceptGDPR() override { return true; }
    // Answers success at once but leaves `loaded` alone. A test sets that flag itself, which lets
    // it decide when an asked source really has an advertisement.
    void Load(AdsEnum, Callback callback) override {
        ++loads;
        if (callback) callback(AdsEventArgs(true, "loaded"));
    }
    void Show(AdsEnum, Callback) override { ++shows; }
    void SetOnClick(AdsEnum, std::function<void()>) override { ++clicks; }
    bool IsLoaded(AdsEnum) override { return loaded; }
    void Hide(AdsEnum) override { ++hides; }
    double GetEcpm(AdsEnum) override { return ecpm; }
    float GetBannerHeight() override { return 50; }

    std::string unit;
    double ecpm;
    bool loaded = false;
    int loads = 0, shows = 0, clicks = 0, hides = 0;
};

struct Runner : engine::Component {};

class EcpmAdsTest : public ::testing::Test {
protected:
    // A vector of ScriptedAds pointers does not convert to a vector of interface pointers, so the
    // range constructor converts them one by one. The order of the list is kept, and the load
    // routine follows it.
    std::unique_ptr<EcpmAdsModule> Module(std::vector<std::shared_ptr<ScriptedAds>> list) {
        std::vector<std::shared_ptr<IAdsService>> services(list.begin(), list.end());
        return std::make_unique<EcpmAdsModule>(runner, fallback, services);
    }
    // Advances in quarter seconds, so that the routine gets many steps as in a running game. 0.25
    // is exact in binary, so 2.75 gives exactly 11 steps without rounding drift.
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) world.Step(0.25);
    }

    // The world comes first because the log and the runner are made from it.
    engine::World world;
    LogCapture log{world};
    Runner* runner = world.CreateNode("Services")->AddComponent<Runner>();
    std::shared_ptr<ScriptedAds> fallback = std::make_shared<ScriptedAds>("default", 1.0);
};

}  // namespace

TEST_F(EcpmAdsTest, WithNoKindSwitchedOnEverythingGoesToTheDefault) {
    auto other = std::make_shared<ScriptedAds>("other", 9.0);
    // The other source is loaded and pays 9 against 1, so it would win if eCPM played a part here.
    other->loaded = true;
    auto module = Module({other});
    int answered = 0;
    module->Load(AdsEnum::INTERSTITIAL, [&](const AdsEventArgs&) { ++answered; });
    module->Show(AdsEnum::INTERSTITIAL, {});
    module->Hide(AdsEnum::BANNER_BOTTOM);
    module->SetOnClick(AdsEnum::BANNER_BOTTOM, [] {});
    EXPECT_FALSE(module->IsLoaded(AdsEnum::INTERSTITIAL));
    EXPECT_EQ(answered, 1);
    // One load, one show, one hide and one click handler make 4.
    EXPECT_EQ(fallback->loads + fallback->shows + fallback->hides + fallback->clicks, 4);
    EXPECT_EQ(other->loads + other->shows + other->hides + other->clicks, 0);
    EXPECT_EQ(module->GetInfo(AdsEnum::REWARD), "default");
    EXPECT_EQ(module->GetEcpm(AdsEnum::REWARD), 1.0);
}

TEST_F(EcpmAdsTest, TheLoadRoutineAsksEachSourceInTurnUntilOneHasAnAdvertisement) {
    auto none = std::make_shared<ScriptedAds>("", 5.0);  // no unit for the kind
    auto first = std::make_shared<ScriptedAds>("first", 4.0);
    auto second = std::make_shared<ScriptedAds>("second", 3.0);
    auto module = Module({none, first, second});
    module->SetUseEcpm(AdsEnum::INTERSTITIAL, true);
    int answered = 0;
    module->Load(AdsEnum::INTERSTITIAL, [&](const AdsEventArgs&) { ++answered; });
    // A single short step is enough to skip the source with an empty unit and ask the first one
    // that has a unit.
    world.Step(0.1);
    EXPECT_EQ(none->loads, 0);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(second->loads, 0) << "the next source waits its turn";
    // Now 2.85 seconds have passed since the load began and `first` still has nothing, so the turn
    // has gone to `second`.
    StepSeconds(2.75);
    EXPECT_EQ(second->loads, 1);
    second->loaded = true;
    StepSeconds(2.75);
    EXPECT_FALSE(module->isLoading()) << "a loaded source ends the routine";
    EXPECT_EQ(answered, 0) << "an eCPM kind answers no load callback";
    EXPECT_EQ(fallback->loads, 0);

    // A new module with another kind, so the routine that has just ended plays no part. Its one
    // source has no unit, which leaves nothing to wait for.
    auto unitless = Module({none});
    unitless->SetUseEcpm(AdsEnum::REWARD, true);
    unitless->Load(AdsEnum::REWARD, {});
    world.Step(0.1);
    EXPECT_FALSE(unitless->isLoading()) << "sources without units end the routine at once";

    // The default now offers 10 against 5, 4 and 3. `second` is unloaded again, so only the
    // default can end this load, and the unchanged count of `first` shows that no source was
    // asked.
    fallback->loaded = true;
    fallback->ecpm = 10;
    second->loaded = false;
    module->Load(AdsEnum::INTERSTITIAL, {});
    world.Step(0.1);
    EXPECT_FALSE(module->isLoading()) << "the default's loaded advertisement pays more";
    EXPECT_EQ(first->loads, 1);
}

TEST_F(EcpmAdsTest, AShowPlaysTheLoadedAdvertisementThatPaysMost) {
    auto low = std::make_shared<ScriptedAds>("low", 2.0);
    auto high = std::make_shared<ScriptedAds>("high", 8.0);
    auto module = Module({low, high});
    module->SetUseEcpm(AdsEnum::REWARD, true);
    struct Case {
        bool defaultLoaded, lowLoaded, highLoaded;
        ScriptedAds* shown;
    };
    // With eCPMs of 1, 2 and 8 for the default, low and high, the highest loaded one wins: low
    // beats the default in the second row. With nothing loaded, the show still goes to the
    // default.
    const Case cases[] = {{true, true, true, high.get()},
                          {true, true, false, low.get()},
                          {true, false, false, fallback.get()},
                          {false, true, false, low.get()},
                          {false, false, false, fallback.get()}};
    for (const Case& c : cases) {
        fallback->loaded = c.defaultLoaded, low->loaded = c.lowLoaded, high->loaded = c.highLoaded;
        // Counters start from zero in each case, so a total of 1 below proves that no second
        // source was shown as well.
        fallback->shows = low->shows = high->shows = 0;
        module->Show(AdsEnum::REWARD, {});
        EXPECT_EQ(c.shown->shows, 1) << c.shown->unit;
        EXPECT_EQ(fallback->shows + low->shows + high->shows, 1);
    }
    // The last case left all three sources unloaded, so the answer is false until `low` is loaded.
    EXPECT_TRUE(module->IsLoaded(AdsEnum::REWARD) == false);
    low->loaded = true;
    EXPECT_TRUE(module->IsLoaded(AdsEnum::REWARD));
}

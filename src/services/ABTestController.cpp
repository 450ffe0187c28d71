/*
 * Decides which A/B test the player belongs to and turns it into feature flags on a new `Game`
 * record. BehaviourStart picks the test and ApplyAbTest does the rest, which lets the cheats
 * repeat the second step alone. Fixed results of other tests are written first and the player's
 * own variant last, unless a newer override takes its place. Actions are looked up by name in two
 * tables. The semi-override draw lives in the plain store and has to be made before OverrideDate
 * reads it.
 */
#include "services/ABTestController.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/ABTestDate.h"
#include "services/IAnalyticABTestService.h"
#include "services/ServicesController.h"
#include "state/PlayerSecret.h"

namespace Drovik {
namespace {
using Result = std::function<void(Drovik::Game&)>;
using Update = std::function<void(Drovik::Game&, int32_t)>;

void DailyFeatures(Drovik::Game& g) { g.isHaveDailyQuest = g.isHaveDailySpin = g.isHaveRnS = true; }

// Fixed outcomes of concluded tests, built on first use. An action sets only the flags it names,
// so several can run on one `Game` and add up; where two write the same flag, the later one wins.
const std::unordered_map<std::string, Result>& ResultActions() {
    static const std::unordered_map<std::string, Result> actions = {
        {"ResultAb20240424", [](Drovik::Game& g) { g.sfaVer = 1; }},
        {"ResultAb20240512", [](Drovik::Game& g) { g.sfaVer = 1; }},
        {"ResultAb20240524", DailyFeatures},
        {"ResultAb20240525",
         [](Drovik::Game& g) {
             g.sfaVer = 1;
             DailyFeatures(g);
         }},
        {"ResultAb20240531", [](Drovik::Game& g) { g.isHaveAdsCooldown = true; }},
        {"ResultAb20240605", [](Drovik::Game& g) { g.isHaveRnS = g.isHaveAdsCooldown = true; }},
        {"ResultAb20240614", [](Drovik::Game& g) { g.isHaveTapDamge = g.isHaveUpGemFleet = true; }},
        {"ResultAb20240617", [](Drovik::Game& g) { g.isHaveTapDamge = g.isHaveUpGemFleet = true; }},
        {"ResultAb20240719", [](Drovik::Game& g) { g.isHaveSuggestNoads = true; }},
        {"ResultAb20240806", [](Drovik::Game& g) { g.isHaveSuggestNoads = g.isHaveNotification = true; }},
    };
    return actions;
}

// Outcomes that depend on the player's variant `v`. Most entries compare with 1 and treat other
// values alike: "UpdateAb20240427" gives tutorialVer 3 for 1 and 1 for 0 or 2. Flags written as `v
// == 1` are also set to false, which undoes a result that turned them on earlier.
const std::unordered_map<std::string, Update>& UpdateActions() {
    static const std::unordered_map<std::string, Update> actions = {
        {"UpdateAb20240424", [](Drovik::Game& g, int32_t v) { g.sfaVer = v == 1 ? 1 : 2; }},
        {"UpdateAb20240427", [](Drovik::Game& g, int32_t v) { g.tutorialVer = v == 1 ? 3 : 1; }},
        {"UpdateAb20240511", [](Drovik::Game& g, int32_t v) { g.isHaveRnS = v == 1; }},
        {"UpdateAb20240512", [](Drovik::Game& g, int32_t) { g.sfaVer = 1; }},
        {"UpdateAb20240517",
         [](Drovik::Game& g, int32_t v) {
             g.isHaveDailyQuest = g.isHaveDailySpin = true;
             g.tutorialVer = v == 1 ? 4 : 2;
         }},
        {"UpdateAb20240524", [](Drovik::Game& g, int32_t v) { g.isHaveAdsCooldown = v == 1; }},
        {"UpdateAb20240531", [](Drovik::Game& g, int32_t) { g.isHaveAdsCooldown = true; }},
        {"UpdateAb20240607", [](Drovik::Game& g, int32_t v) { g.isHaveTapDamge = v == 1; }},
        {"UpdateAb20240702", [](Drovik::Game& g, int32_t v) { g.isHaveSuggestNoads = v == 1; }},
        {"UpdateAb20240707", [](Drovik::Game& g, int32_t v) { g.isHaveNotification = v == 1; }},
        {"UpdateAb20240719", [](Drovik::Game& g, int32_t v) { g.isHaveNotification = v == 1; }},
        {"UpdateAb20240806", [](Drovik::Game& g, int32_t v) { g.isHaveSuggestIAP = v == 1; }},
    };
    return actions;
}

// Searches from the back, so "newest" means last in the configured list, not the highest date. The
// entries must not be null.
std::shared_ptr<ABTestConfig> LastActive(const std::vector<std::shared_ptr<ABTestConfig>>& tests) {
    for (auto it = tests.rbegin(); it != tests.rend(); ++it)
        if ((*it)->IsActive) return *it;
    return nullptr;
}

// Built from the date alone, while ABTestDate::FullVersion uses `KeyName`; the two agree for a key
// such as "AB_20240719".
std::string VersionText(int32_t date, int32_t version) {
    return "AB_" + std::to_string(date) + "_v" + std::to_string(version);
}
}  // namespace

bool ABTestController::IsActive() const { return node() && node()->activeSelf(); }

const std::vector<int32_t>& ABTestController::GetDictOverrideResult() {
    static const std::vector<int32_t> dates = {20240424, 20240524, 20240525, 20240531, 20240605,
                                               20240614, 20240617, 20240719, 20240806};
    return dates;
}

void ABTestController::RunResultAction(const std::string& name, Drovik::Game& game) {
    if (auto it = ResultActions().find(name); it != ResultActions().end()) it->second(game);
}

void ABTestController::RunUpdateAction(const std::string& name, Drovik::Game& game, int32_t v) {
    if (auto it = UpdateActions().find(name); it != UpdateActions().end()) it->second(game, v);
}

void ABTestController::PresetAllAbTest() {
    if (auto game = Pool::Get<Drovik::Game>()) game->timeDelayFullAds = TIME_DELAY_FULL_ADS;
}

// Returns the caller's own vector, which ApplyAbTest relies on when it appends to it. Without
// services or a config the list is empty.
std::vector<std::shared_ptr<ABTestConfig>> ABTestController::Tests() const {
    ServicesController* services = Services();
    return services && services->config ? services->config->GetListAbTestConfig()
                                        : std::vector<std::shared_ptr<ABTestConfig>>{};
}

std::shared_ptr<Drovik::Game> ABTestController::FreshGame() {
    auto game = std::make_shared<Drovik::Game>();
    Pool::Set(game);
    game->timeDelayFullAds = TIME_DELAY_FULL_ADS;
    return game;
}

void ABTestController::BehaviourStart() {
    const auto tests = Tests();
    ServicesController* services = Services();
    std::shared_ptr<ABTestConfig> chosen;
    if (services) {
        auto abTest = services->ABTest();
        // There is no break, so if the service holds values for several tests the last one in the
        // list wins.
        for (const auto& test : tests)
            if (abTest->HasValue(test->KeyName)) chosen = test;
        // Read after the loop above so that a forced test replaces the stored choice. A name that
        // matches no test, such as the default, leaves the choice as it was.
        const std::string forced = services->DataSecure()->GetString(FORCE_SET_AB, NO_FORCE_SET);
        for (const auto& test : tests)
            if (test->KeyName == forced) chosen = test;
    }
    if (!chosen) {
        engine::Log::Error("No AB Test, Use Latest AB Test");
        chosen = LastActive(tests);
        // Done before ApplyAbTest, which reads the player's variant back from the service.
        if (chosen && services) services->SetUpAbTest(chosen, true);
    }
    ApplyAbTest(chosen);
}

void ABTestController::ApplyAbTest(std::shared_ptr<ABTestConfig> config) {
    // Replaced even when `config` is null, so flags of an earlier run do not survive. `m_Current`
    // is left alone in that case and still names the previous test.
    std::shared_ptr<Drovik::Game> game = FreshGame();
    if (!config) {
        engine::Log::Error("ApplyAbTest found no AB test");
        return;
    }
    m_Current = config;
    ServicesController* services = Services();
    auto tests = Tests();
    // A test outside the configured list still has to take part in the searches and the result
    // loop below.
    if (std::find(tests.begin(), tests.end(), config) == tests.end()) tests.push_back(config);

    // `v` is an index into `ListEventsAB` and selects the update's branch, whereas `cur.version`
    // is the number parsed from that entry's name. The two can differ.
    const int32_t v = services ? services->ABTest()->GetValue(config->KeyName, 0) : 0;
    const ABTestDate cur = config->GetAbTestDate(v);
    // With no active test the player's own test stands in for it.
    std::shared_ptr<ABTestConfig> activeTest = LastActive(tests);
    if (!activeTest) activeTest = config;
    const ABTestDate active = activeTest->GetAbTestDate(0);

    if (auto player = PlayerData())
        player->AddUserVersion(world().application().version,
                               activeTest != config ? active.FullVersion() : cur.FullVersion(), false);
    // Must come before OverrideDate: a semi-override without a stored draw counts as applying
    // there, so a losing player would get the override on this run.
    DrawSemiOverride(*activeTest, VersionText(cur.date, cur.version));

    // Say the player's test is 20240702 and the active one 20240719. If the override applies, `e`
    // is 20240719: results up to that date run and the player's update is skipped. If the draw was
    // lost, `e` is -1: only results before 20240702 run, then the update for 20240702.
    const int32_t e = OverrideDate(tests, cur.date, active.date);
    for (const auto& test : tests) {
        const int32_t date = test->Date();
        if ((e >= 0 && date <= e) || date < cur.date) RunResultAction(test->GetResultAbTestAction(), *game);
    }
    // Runs after the results so the player's variant has the last word on shared flags. When
    // `cur.date` equals `e`, both the test's result and its update run.
    if (cur.date >= e) RunUpdateAction(config->GetUpdateAbTestAction(), *game, v);
    game->abVersion = cur.version;
    // Raised last, when the flags and `abVersion` are complete.
    EventController::RaiseEvent(EventName::GAMEPLAY_APPLY_AB_TEST);
}

void ABTestController::DrawSemiOverride(const ABTestConfig& active, const std::string& oldVersion) {
    ServicesController* services = Services();
    if (!services) return;
    const int32_t date = active.Date();
    const auto& overrides = GetDictOverrideResult();
    // Only the listed override dates are drawn for; other active tests leave no key in the store.
    if (std::find(overrides.begin(), overrides.end(), date) == overrides.end()) return;
    auto data = services->DataNormal();
    const std::string key = OVERRIDE_PREFIX + std::to_string(date);
    // A lost draw is stored as 0, so the key exists after either outcome and the player is not
    // drawn again.
    if (data->HasKey(key)) return;
    // With 25 percent, a roll of 25 or less wins. The check for more than 0 stops a roll of
    // exactly 0 from winning when the percentage is 0.
    const bool drawn = active.percentOverride > 0 && engine::Random::Current().Range(0.0f, 100.0f) <= active.percentOverride;
    data->SetInt(key, drawn ? 1 : 0);
    const std::string newVersion = VersionText(date, drawn ? 1 : 0);
    auto player = PlayerData();
    if (player) player->AddUserVersion(world().application().version, newVersion, true);
    AnalyticEvent::Params params;
    params["new_version"] = newVersion;
    params["old_version"] = oldVersion;
    params["levelUpdate"] = player ? player->level : 0;
    services->PushEvent("Override_AB_" + std::to_string(date), 0, std::move(params));
}

// Tries the dates from newest to oldest and returns the first that applies. With 20240531,
// 20240614 and 20240719 configured, a player on 20240605 and 20240719 active, a lost draw for
// 20240719 falls back to 20240614, while 20240531 lies before the player's test and is skipped.
int32_t ABTestController::OverrideDate(const std::vector<std::shared_ptr<ABTestConfig>>& tests, int32_t curDate,
                                       int32_t activeDate) const {
    ServicesController* services = Services();
    std::vector<int32_t> dates;
    for (int32_t d : GetDictOverrideResult())
        if (std::any_of(tests.begin(), tests.end(), [d](const auto& t) { return t->Date() == d; })) dates.push_back(d);
    std::sort(dates.rbegin(), dates.rend());
    for (int32_t d : dates) {
        if (d < curDate || d > activeDate) continue;
        // Always finds a test, because `dates` holds only dates present in `tests`.
        auto test = std::find_if(tests.begin(), tests.end(), [d](const auto& t) { return t->Date() == d; });
        const bool applies = !(*test)->isSemiOverride ||
                             (services && services->DataNormal()->GetInt(OVERRIDE_PREFIX + std::to_string(d), 1) == 1);
        if (applies) return d;
    }
    return -1;
}

#if defined(TIDEWAR_DEV_TOOLS)
std::vector<std::string> ABTestController::CheatTestNames() const {
    std::vector<std::string> names;
    for (const auto& test : Tests()) names.push_back(test->KeyName);
    return names;
}

// The forced name stays in the secure store, so BehaviourStart picks this test again on later
// runs. An unknown name stores nothing and is only logged.
void ABTestController::CheatForceTest(const std::string& keyName) {
    ServicesController* services = Services();
    if (!services) return;
    for (const auto& test : Tests()) {
        if (test->KeyName != keyName) continue;
        services->DataSecure()->SetString(FORCE_SET_AB, keyName);
        ApplyAbTest(test);
        return;
    }
    engine::Log::Error("AB Test Config: no test named " + keyName);
}

// `abValue` is not range-checked here; an index outside `ListEventsAB` gives version 0, while the
// update action still receives the stored value.
void ABTestController::CheatSetVersion(int32_t abValue) {
    ServicesController* services = Services();
    if (!services || !m_Current) return;
    services->DataNormal()->SetInt(m_Current->KeyName, abValue);
    ApplyAbTest(m_Current);
    ResultAllAbTest();
}
#endif

}  // namespace Drovik

/*
 * Checks how game events are named, filtered, held back and delivered to the analytics and
 * attribution services, and how the catalogue rows, revenue milestones, retention counts and
 * server time are worked out. Small recording SDK classes keep what a sink sends in plain vectors,
 * which the tests read back by index. Catalogue() turns bare row names into a config, from which
 * the number lists and milestones are read. State that has to outlast a run goes through the Pool,
 * JSON text or prefs, while the objects around it are built anew. Where warnings are part of the
 * result, a LogCapture is attached to the World before the tested code runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/JsonTextModule.h"
#include "core/Pool.h"
#include "core/PrefsModule.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AnalyticSaveData.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/TimeServerModule.h"
#include "core/SaveLog.h"
#include "engine/Component.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

// Rows get a name and default parameters, so this suits tests of what is read from the name alone.
// A test that needs a token or flags has to fill listData or call UpdateData itself.
AdjustAnalyticEventConfig Catalogue(const std::vector<std::string>& names) {
    AdjustAnalyticEventConfig config;
    for (const auto& name : names) config.listData.push_back({name, {}});
    return config;
}

// The analytics service as the sink sees it: ready when told, every call recorded.
struct ReadySetUp : ISetUpSdkService {
    // `ready` wins over `failed` in GetState(), so a test that wants FailInit must clear `ready`
    // as well as set `failed`. With both false the state is Initializing.
    bool ready = true;
    bool failed = false;
    // The callback is dropped, so a sink is never told of a change. Tests flip the fields and call
    // PushCachedEvents() themselves.
    void Init(std::function<void(bool)>) override {}
    SdkState GetState() const override {
        return ready ? SdkState::Initialized : failed ? SdkState::FailInit : SdkState::Initializing;
    }
    bool IsReady() const override { return ready; }
    bool IsFailed() const override { return failed; }
};
struct RecordingAnalyticsSdk : IAnalyticsSdk {
    struct Sent {
        std::string name;
        SdkParams params;
    };
    // One entry per LogEvent call, in call order. When several sinks share one SDK object their
    // sends add up here, which the once-per-install test relies on.
    std::vector<Sent> sent;
    void Initialize(std::function<void(bool)>) override {}
    void LogEvent(const std::string& name, const SdkParams& params) override { sent.push_back({name, params}); }
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct RecordingAttribution : IAttributionSdk {
    // Holds one entry per TrackEvent call, with an empty optional where the event went out without
    // revenue. The size therefore counts sends, while has_value() tells the two kinds apart.
    std::vector<std::optional<double>> revenues;
    void Start(const StartConfig&) override {}
    void TrackThirdPartySharing(bool) override {}
    void TrackEvent(const std::string&, std::optional<double> r, const std::string&) override { revenues.push_back(r); }
    void TrackAdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}
    std::string SdkVersion() const override { return "t"; }
};

}  // namespace

// ---------------------------------------------------------------- catalogue

TEST(AnalyticCatalogueTest, SelectionListsReadTheNumbersOfTheRowNames) {
    // `list` is a pointer to a const member function, so one loop can run a different getter for
    // each row of the table.
    struct Case {
        std::vector<std::string> names;
        std::vector<int32_t> (AdjustAnalyticEventConfig::*list)() const;
        std::vector<int32_t> expected;
    };
    // The prefixes overlap, so the cases pin down which list a row belongs to.
    // "play_level_first_time_7" stays out of the plain level list, and "play_level_x" gives no
    // number. "rev_inter_10" is not in the inter list, yet the reward list takes "rev_reward_8"
    // and "rev_inter_n_reward_4" too, giving 2, 8, 4 in row order. Blanks around a number are
    // ignored, and duplicates are kept.
    const Case cases[] = {
        {{"play_level_5", "play_level_first_time_7", "play_level_x", "play_level_20"},
         &AdjustAnalyticEventConfig::GetListPlayLevel,
         {5, 20}},
        {{"play_level_first_time_7", "play_level_first_time_ 9 "}, &AdjustAnalyticEventConfig::GetListPlayLevelFirstTime, {7, 9}},
        {{"inter_3", "rev_inter_10", "rev_inter_n_reward_4"}, &AdjustAnalyticEventConfig::GetListInter, {3}},
        {{"reward_2", "rev_reward_8", "rev_inter_n_reward_4"}, &AdjustAnalyticEventConfig::GetListReward, {2, 8, 4}},
        {{"reward_2", "reward_2"}, &AdjustAnalyticEventConfig::GetListReward, {2, 2}},
    };
    for (const Case& c : cases) {
        const AdjustAnalyticEventConfig config = Catalogue(c.names);
        EXPECT_EQ((config.*c.list)(), c.expected) << c.names.front();
    }
}

TEST(AnalyticCatalogueTest, MilestonesComeFromTheRevenueRows) {
    engine::World world;
    LogCapture log(world);
    // "rev_inter_n_reward_4" also begins with "rev_inter_", but its 4 must land under
    // INTER_N_REWARD and not under INTER. The row with "x" in place of the cents yields no
    // milestone, which leaves one entry in the cent list.
    const auto config = Catalogue({"rev_inter_5", "rev_inter_10", "rev_reward_3", "rev_inter_n_reward_4",
                                   "rev_all_ad_50_cent", "rev_all_ad_x_cent"});
    const auto milestones = config.GetListMilestone();
    EXPECT_EQ(milestones.at(RevAdType::INTER), (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(milestones.at(RevAdType::REWARD), (std::vector<int32_t>{3}));
    EXPECT_EQ(milestones.at(RevAdType::INTER_N_REWARD), (std::vector<int32_t>{4}));
    // Reading the milestones also logs them at warning level. The text lists a type's numbers
    // joined by commas, in row order.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "INTER:5,10"), 1);
    const auto cents = config.GetListRevAllAdCentMilestone();
    ASSERT_EQ(cents.size(), 1u);
    EXPECT_EQ(cents[0].eventName, "rev_all_ad_50_cent");
    // The name counts in cents and the step in whole currency units: 50 cents become 0.5.
    EXPECT_FLOAT_EQ(cents[0].step, 0.5f);
}

TEST(AnalyticCatalogueTest, AMarketingRowReplacesTheDefaultRowsSettings) {
    AdjustAnalyticEventConfig config;
    const std::vector<std::string> header = {"name", AdjustAnalyticEventConfig::TOKEN_COLUMN,
                                             AdjustAnalyticEventConfig::ANALYTICS_COLUMN,
                                             AdjustAnalyticEventConfig::REVENUE_COLUMN};
    // The name is trimmed before it is stored, which is what lets " level_unique " be matched by
    // "level_unique" from the second sheet. The row with an empty name adds nothing, so the list
    // ends with two entries.
    config.UpdateData({header, {" level_unique ", "aaaa", "FALSE", "TRUE"}, {"", "x", "TRUE", "TRUE"}}, true);
    // The second argument tells the default sheet (true) from the marketing one (false). A
    // marketing row with a known name overwrites that entry in place, while an unknown name is
    // appended, so "level_unique" stays at index 0 and "new_row" comes at index 1.
    config.UpdateData({header, {"level_unique", "bbbb", "FALSE", "FALSE"}, {"new_row", "", "true", ""}}, false);
    ASSERT_EQ(config.listData.size(), 2u);
    const PlatformParam& replaced = config.listData[0].param;
    EXPECT_EQ(config.listData[0].gameEvent, "level_unique");
    EXPECT_EQ(replaced.adjustEventId, "bbbb");
    EXPECT_FALSE(replaced.isPushEventFirebase) << "the marketing sheet's analytics flag";
    EXPECT_FALSE(replaced.isAdjustRev);
    // No column in the header carries this flag, and it still holds after the marketing row has
    // replaced the settings.
    EXPECT_TRUE(replaced.isUnique);
    EXPECT_FALSE(config.listData[1].param.isPushEventFirebase) << "flags are exact: \"true\" is not \"TRUE\"";
    EXPECT_EQ(config.GetDictEvent().count("new_row"), 0u) << "no token, no entry";
}

// ---------------------------------------------------------------- sinks

TEST(AttributionRevenueTest, FeeAndCurrencyTaxInSinglePrecision) {
    struct Case {
        const char* currency;
        float revenue;
    };
    // From 10 units, 8.35 remain for an empty currency and for EUR alike. BRL gives up a further
    // 2.125 and INR a further 0.17, so a currency without a tax of its own falls back to the plain
    // fee.
    for (const Case& c : {Case{"", 8.35f}, Case{"BRL", 6.225f}, Case{"INR", 8.18f}, Case{"EUR", 8.35f}})
        EXPECT_FLOAT_EQ(AdjustAnalyticModule::Revenue(10, c.currency), c.revenue) << c.currency;
}

TEST(AnalyticSinkTest, TheAnalyticsSinkHoldsUntilReadyThenSendsInOrderWithItsNameAndValueRules) {
    engine::World world;
    LogCapture log(world);
    auto setUp = std::make_shared<ReadySetUp>();
    // Must be cleared before the first push, or the event would go out at once instead of being
    // held.
    setUp->ready = false;
    auto sdk = std::make_shared<RecordingAnalyticsSdk>();
    FirebaseAnalyticModule sink(setUp, sdk, {"ignored"});
    AnalyticEvent::Params params;
    params["level"] = 7;
    params["flag"] = true;
    // A vector has no form the analytics SDK accepts. It is left out with one warning, and the
    // rest of the event is still sent.
    params["object"] = engine::Vector3{};
    // Three rules meet in this call. The blank and the hyphen in the name both become underscores,
    // the pushed value 3 gives way to the "level" parameter, and value and currency are put ahead
    // of the event's own parameters.
    sink.PushEvent("level up-2", 3, params);
    sink.PushEvent("ignored", 1, {});
    EXPECT_TRUE(sdk->sent.empty());

    setUp->ready = true;
    sink.PushCachedEvents();
    ASSERT_EQ(sdk->sent.size(), 1u) << "the ignored name is dropped once sendable";
    EXPECT_EQ(sdk->sent[0].name, "level_up_2");
    // Reading by index works because parameters go out in the order they were set. "flag" would
    // sort before "level" by name, yet it is expected last, at index 3.
    const SdkParams& sent = sdk->sent[0].params;
    ASSERT_EQ(sent.size(), 4u) << "value, currency, level, flag; the vector is skipped";
    EXPECT_EQ(std::get<double>(sent[0].value), 7.0) << "\"level\" becomes the value";
    EXPECT_EQ(std::get<std::string>(sent[1].value), "USD");
    EXPECT_EQ(std::get<int64_t>(sent[3].value), 1) << "a flag is sent as 1";
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "not supported"), 1);
}

TEST(AnalyticSinkTest, AHeldListKeepsTheNewestThousandAndNoneOnceTheStartFailed) {
    engine::World world;
    LogCapture log(world);
    auto setUp = std::make_shared<ReadySetUp>();
    setUp->ready = false;
    auto sdk = std::make_shared<RecordingAnalyticsSdk>();
    FirebaseAnalyticModule sink(setUp, sdk, {});
    // The name built by appending: GCC 12 misreads `literal + std::string` as an overlapping copy.
    for (int i = 0; i < 1005; ++i) sink.PushEvent(std::string("e").append(std::to_string(i)), 1, {});
    EXPECT_EQ(sink.cachedCount(), 1000u);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "the oldest are dropped"), 1) << "logged once";
    setUp->ready = true;
    sink.PushCachedEvents();
    ASSERT_EQ(sdk->sent.size(), 1000u);
    EXPECT_EQ(sdk->sent.front().name, "e5");

    // Clearing `ready` is needed for the failure to show, since ReadySetUp reports Initialized
    // while it is set. After a failed start no flush can be expected, so an event pushed now is
    // not kept at all.
    setUp->ready = false;
    setUp->failed = true;
    sink.PushEvent("late", 1, {});
    EXPECT_EQ(sink.cachedCount(), 0u);
}

TEST(AnalyticSinkTest, AUniqueEventReachesEachServiceOncePerInstall) {
    engine::World world;
    LogCapture log(world);
    auto catalogue = std::make_shared<AdjustAnalyticEventConfig>();
    catalogue->listData.push_back({"tutorial_unique", {"tok1234", true, false, true}});
    auto attribution = std::make_shared<RecordingAttribution>();
    auto analytics = std::make_shared<RecordingAnalyticsSdk>();
    _DrovikModules::JsonTextModule json;
    // Carries the save data from the first run to the second as JSON text. The sinks are rebuilt
    // on each pass, so the second run can know what was already sent only through this text.
    std::string saved;
    for (int run = 0; run < 2; ++run) {
        // An empty string marks the first run, which begins with fresh save data. The Pool entry
        // is replaced before the sinks are built, so both work on the data of this run.
        Pool::Set(saved.empty() ? std::make_shared<AnalyticSaveData>() : json.FromJson<AnalyticSaveData>(saved));
        FirebaseAnalyticModule firebase(std::make_shared<ReadySetUp>(), analytics, {});
        AdjustAnalyticModule adjust(attribution);
        adjust.DictEvent = catalogue->GetDictEvent();
        firebase.Init(catalogue);
        adjust.Init(catalogue);
        // Two pushes in each of two runs make four attempts per service, of which one may arrive.
        // The services must be tracked apart: if the analytics send marked the event as used for
        // both, the attribution count would stay at 0.
        for (int push = 0; push < 2; ++push) {
            firebase.PushEvent("tutorial_unique", 1, {});
            adjust.PushEvent("tutorial_unique", 1, {});
        }
        saved = json.ToJson(*Pool::Get<AnalyticSaveData>());
    }
    EXPECT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogKind::Log, "tok1234"), 0) << "tokens are logged by their last four only";
}

TEST(AnalyticSinkTest, TheAttributionSinkSendsOnlyNamesWithATokenAndRevenueOnlyForRevenueRows) {
    engine::World world;
    LogCapture log(world);
    auto sdk = std::make_shared<RecordingAttribution>();
    AdjustAnalyticModule sink(sdk);
    sink.PushEvent("rev", 10, {});
    EXPECT_TRUE(sdk->revenues.empty()) << "no token map: nothing";
    sink.DictEvent = std::map<std::string, std::string>{{"rev", "tokA"}, {"plain", "tokB"}};
    // "untokened" is listed as a revenue event but has no token, which shows that being on this
    // list is not enough for an event to be sent.
    sink.m_ListEventRev = {"rev", "untokened"};
    sink.PushEvent("untokened", 10, {});
    sink.PushEvent("plain", 10, {});
    sink.PushEvent("rev", 10, {});
    // The two entries are "plain" without revenue, then "rev" with it. The 10 pushed for "rev"
    // arrives as 8.35, the amount left after the fee when no currency is named.
    ASSERT_EQ(sdk->revenues.size(), 2u);
    EXPECT_FALSE(sdk->revenues[0].has_value());
    // The SDK takes a double but the fee is computed in single precision, so the value is narrowed
    // again before the comparison.
    EXPECT_FLOAT_EQ(static_cast<float>(*sdk->revenues[1]), 8.35f);
}

// ---------------------------------------------------------------- hub push

namespace {
// Both entry points throw, since the hub has to guard events and user properties alike. The texts
// differ, so a search of the log for "broken sink" finds the event failures and not the property
// one.
struct Throwing : AnalyticsRecorder {
    void PushEvent(const std::string&, float, const AnalyticEvent::Params&) override {
        throw std::runtime_error("broken sink");
    }
    void SetUserProperty(const std::string&, const std::string&) override { throw std::runtime_error("broken"); }
};
}  // namespace

TEST(ServicesPushTest, AThrowingSinkStopsNoLaterSinkNorTheCaller) {
    engine::World world;
    LogCapture log(world);
    scenetest::GameScene scene;
    scene.Load(world);
    auto before = std::make_shared<AnalyticsRecorder>();
    auto after = std::make_shared<AnalyticsRecorder>();
    // The throwing sink sits between two recorders. `before` shows that earlier sinks are
    // unaffected, and `after` that the loop goes on past the exception.
    scene.services->AddAnalyticSink(before);
    scene.services->AddAnalyticSink(std::make_shared<Throwing>());
    scene.services->AddAnalyticSink(after);
    scene.services->PushEvent("first");
    scene.services->SetUserProperty("Level", "2");
    scene.services->PushEvent("second", "Win", 1, {});
    ASSERT_EQ(after->events().size(), 2u);
    EXPECT_EQ(before->events().size(), 2u);
    EXPECT_EQ(after->properties().size(), 1u);
    EXPECT_EQ(after->events()[1].param.at("position").GetString(), "Win");
    // "second" is pushed for the first time here, so its count is 1 although it is the second
    // event overall.
    EXPECT_EQ(after->events()[1].param.at("count").GetInt(), 1) << "counted per name";
    EXPECT_EQ(log.Count(engine::LogKind::Error, "broken sink"), 2);
}

TEST(ServicesPushTest, TheHubKeepsOnlyTheLastThousandLogLines) {
    engine::World world;
    LogCapture log(world);
    scenetest::GameScene scene;
    scene.Load(world);
    // 1500 lines run well past the limit. The size check shows that lines are dropped, and back()
    // that the newest one is not among them.
    for (int i = 0; i < 1500; ++i) engine::Log::Info("line " + std::to_string(i));
    ASSERT_EQ(SaveLog::GetLog().size(), ServicesController::MAX_LOG_LINES);
    EXPECT_EQ(SaveLog::GetLog().back().condition, "line 1499");
}

// ---------------------------------------------------------------- service state

TEST(RevMilestoneTest, FiresOncePerCrossingAndResumesFromTheStoredTotal) {
    engine::World world;
    LogCapture log(world);
    ServiceData data;
    std::vector<std::pair<std::string, float>> pushed;
    data.Init(nullptr, [&](const std::string& name, float value, const AnalyticEvent::Params&) {
        pushed.emplace_back(name, value);
    });
    // With a null catalogue the built-in milestones apply. 0.004 stays under the first cent, and
    // the next 0.008 brings the total to 0.012, which crosses it. The event carries that total
    // rather than the step, and the milestone moves on to 0.02.
    data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.004f);
    EXPECT_TRUE(pushed.empty());
    data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.008f);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].first, "rev_all_ad_1_cent");
    EXPECT_FLOAT_EQ(pushed[0].second, 0.012f);
    EXPECT_FLOAT_EQ(data.ListRevMilestones[0].value, 0.02f);
    // An interstitial counts towards its own total and the combined interstitial and reward total,
    // while the reward and banner totals stay at zero.
    EXPECT_FLOAT_EQ(data.revInterAd, 0.012f);
    EXPECT_FLOAT_EQ(data.revInterNReward, 0.012f);
    EXPECT_EQ(data.revRewardAd + data.revBannerAd, 0.0f);

    pushed.clear();
    // The total goes from 0.012 to 0.512. The one-cent milestone passes 50 of its multiples on the
    // way and still sends a single event.
    data.OnAdRevenue(AdsEnum::REWARD, 0.5f);  // jumps many cents: one event per milestone
    EXPECT_EQ(pushed.size(), 4u) << "1, 5, 10 and 50 cents, each once";

    ServiceData restarted;
    // The stored total has to be in place before Init(), which works out the next threshold from
    // it: 0.037 with a step of 0.01 gives 0.04, so cents already reported do not fire again.
    restarted.dictMilestoneCentRev[ServiceData::Key(0.01f)] = 0.037f;
    restarted.Init(nullptr, {});
    EXPECT_FLOAT_EQ(restarted.ListRevMilestones[0].value, 0.04f);

    // A step of 0 has no next multiple to wait for, so the row is left out with a warning and the
    // 5 cent row is still taken.
    AdjustAnalyticEventConfig zeroStep = Catalogue({"rev_all_ad_0_cent", "rev_all_ad_5_cent"});
    ServiceData skipping;
    skipping.Init(std::make_shared<AdjustAnalyticEventConfig>(zeroStep), {});
    ASSERT_EQ(skipping.ListRevMilestones.size(), 1u) << "a step of 0 is skipped";
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "is skipped"), 1);
}

TEST(RetentionTest, DatesAndDaysCountOverDaysAndIgnoreAClockSetBack) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::World world(clock);
    const int64_t day = engine::TICKS_PER_SECOND * 86400;
    // The hour matters: starting ten hours into a day, the quarter-day step adds six hours and
    // stays on the same date.
    const int64_t start = engine::UNIX_EPOCH_TICKS + 19000 * day + 10 * 3600 * engine::TICKS_PER_SECOND;
    clock->SetNow(start, 0);
    auto data = std::make_shared<_DrovikModules::PrefsModule>(world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
    auto time = std::make_shared<TimeServerModule>(nullptr);
    struct Step {
        int64_t at;
        int32_t dx, dy;
    };
    // dx counts the different dates on which the game ran, dy the days since the first one, with
    // the first day as 1. Three days after the start the dates are 3, as one was skipped, but the
    // day is 4. With the clock set back two days, the date count still rises to 4 while the day
    // count holds at 4 instead of falling.
    const Step steps[] = {{start, 1, 1},
                          {start + day / 4, 1, 1},
                          {start + day, 2, 2},
                          {start + 3 * day, 3, 4},
                          {start - 2 * day, 4, 4}};
    for (const Step& s : steps) {
        clock->SetNow(s.at, 0);
        RetentionModule retention(data, time);  // a new run each time: the counts are stored
        retention.UpdateTimeNow();
        EXPECT_EQ(retention.GetCountDate(), s.dx) << s.at;
        EXPECT_EQ(retention.GetCountDay(), s.dy) << s.at;
    }
}

// ---------------------------------------------------------------- time server

TEST(TimeServerTest, AnswersReadAsUnixSecondsWithinTheCalendar) {
    // The optional keeps a valid answer of 0 apart from a body that cannot be read.
    struct Case {
        const char* body;
        std::optional<int64_t> seconds;
    };
    // Blanks and a line break around the number are accepted, but a trailing letter spoils the
    // whole answer, so "12x" is not read as 12. Negative numbers are refused, and the last two
    // numeric cases sit on either side of the upper limit.
    const Case cases[] = {{"0", 0},           {" 1700000000\n", 1700000000}, {"abc", std::nullopt},
                          {"-5", std::nullopt}, {"253402300799", 253402300799}, {"253402300800", std::nullopt},
                          {"", std::nullopt},   {"12x", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(TimeServerModule::ParseUnixSeconds(c.body), c.seconds) << c.body;
}

TEST(TimeServerTest, OfflineAnswersAtOnceAndOnlineFailuresReachOnlyAllOnline) {
    engine::World world;
    LogCapture log(world);
    engine::Node* host = world.CreateNode("Host");
    struct Runner : engine::Component {};
    auto* runner = host->AddComponent<Runner>();
    TimeServerModule server(runner);
    std::vector<bool> results;
    // With the default check type the callback runs inside the call, before any Step. It reports
    // true although no server time was obtained, so callers must ask IsHaveTimeNow() for that.
    server.RequestTimeNow([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(server.IsHaveTimeNow());

    for (TimeCheckType type : {TimeCheckType::AllOnline, TimeCheckType::Mix}) {
        results.clear();
        server.SetCheckType(type);
        // The answer now has to wait for the fetch, so nothing is in `results` until the world has
        // stepped.
        server.RequestTimeNow([&](bool r) { results.push_back(r); });  // the fake network is offline
        EXPECT_TRUE(server.isFetching());
        server.RequestTimeNow([&](bool r) { results.push_back(r); });  // dropped: a fetch is running
        world.Step(1.0 / 60);
        world.Step(1.0 / 60);
        // One entry shows that the dropped request's callback is never called. The same failure is
        // reported as false under AllOnline and as true under Mix.
        EXPECT_EQ(results, std::vector<bool>{type == TimeCheckType::Mix});
        EXPECT_FALSE(server.isFetching()) << "the running fetch is cleared";
    }
    // One warning for each of the two check types. The dropped requests started no fetch and so
    // add none.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "Error get time server"), 2);
}

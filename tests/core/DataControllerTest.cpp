/*
 * Runs whole small scenes to check when the controller loads, registers and writes saved records.
 * A world is given a store, the scene is loaded into it, owners load and register their records in
 * their wake step, and stepping, pausing or quitting the world then drives the writes. A save
 * request only sets a flag that the late callback of the frame turns into one commit, while pause
 * and quit write at once. The store must be in place before the scene loads, because the services
 * and the player record read it from then on. Later tests reopen a store in a second world or
 * damage it first, to check what a load makes of it.
 */
#include "state/DataController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/EventName.h"
#include "core/IEventAwake.h"
#include "core/JsonFields.h"
#include "core/Pool.h"
#include "core/SecurityPrefs.h"
#include "engine/Application.h"
#include "engine/LogSinks.h"
#include "engine/SqlitePrefs.h"
#include "modes/Game.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace Drovik;
using scenetest::CountingPrefs;
using scenetest::GameScene;

namespace {

// Points at a vector local to the running test, or is null when writes are not noted. The test
// that sets it must clear it before that vector goes out of scope.
std::vector<std::string>* s_WriteJournal = nullptr;

// A save record that notes when it is written, so a test sees the order of the autosave set.
struct TaggedSave {
    std::string tag = "default";
    int32_t value = 0;

    template <class BasicJson, JsonFields::EnableIfJson<BasicJson> = 0>
    friend void to_json(BasicJson& json, const TaggedSave& record) {
        // A record is turned into JSON when it is saved, so each write adds one tag, in the order
        // the autosave set is walked.
        if (s_WriteJournal) s_WriteJournal->push_back(record.tag);
        json = BasicJson::object();
        json["tag"] = record.tag;
        json["value"] = record.value;
    }
    template <class BasicJson, JsonFields::EnableIfJson<BasicJson> = 0>
    friend void from_json(const BasicJson& json, TaggedSave& record) {
        JsonFields::Read(json, "tag", record.tag);
        JsonFields::Read(json, "value", record.value);
    }
};

// An owner in the usual pattern: load in the wake step, publish, register.
struct Owner : _BaseBehaviour, IEventAwake {
    std::string key;
    std::shared_ptr<TaggedSave> record;
    // Stays -1 until the wake step has run, so a step that never ran cannot pass for a session
    // number.
    int32_t sessionSeenAtAwake = -1;
    // Runs last in the wake step, when the owner's own key is already registered; it may be left
    // empty.
    std::function<void(DataController&)> extra;

    explicit Owner(std::string k) : key(std::move(k)) {}
    bool IsActive() const override { return node()->activeSelf(); }
    void BehaviourAwake() override {
        // Read before this owner loads anything, so the number shows whether the player record was
        // already there.
        sessionSeenAtAwake = PlayerData()->session;
        auto* data = Controllers::Get<DataController>();
        record = data->LoadData<TaggedSave>(key);
        Pool::Set(record);
        // The set shares the record with the owner, so a change made to it later reaches the next
        // save without registering again.
        data->SetAutoSaveObject(key, record);
        if (extra) extra(*data);
    }
};

// Hands the store to the world and keeps a plain reference for the test. The reference is taken
// before the move and is good only while the world holds this store.
CountingPrefs& UseCountingPrefs(engine::World& world) {
    auto prefs = std::make_unique<CountingPrefs>();
    CountingPrefs& ref = *prefs;
    world.SetPrefs(std::move(prefs));
    return ref;
}

// The stored player record, read back as the next run would.
std::shared_ptr<PlayerSecret> StoredPlayer(ServicesController& services) {
    // Goes through the encrypted store, not the raw one, and gives null when no player record has
    // been saved.
    return services.Json()->FromJson<PlayerSecret>(services.DataSecure()->GetString(DataController::PLAYER_DATA_KEY, ""));
}

// The order of the members matters: the store is put into the world that exists by then, and the
// scene comes last, so it is destroyed before the world it was loaded into.
class DataControllerTest : public ::testing::Test {
protected:
    void SetUp() override { world.logSinks().SetStderr(false); }
    engine::World world;
    CountingPrefs& prefs = UseCountingPrefs(world);
    GameScene scene;
};

}  // namespace

TEST_F(DataControllerTest, FreshInstallStartsFromDefaultsCountsTheSessionAndTheFirstSaveWritesIt) {
    std::vector<std::string> info;
    // Subscribed before the scene loads, because the version line is logged during the load.
    world.logSinks().Subscribe([&](const std::string& text, const std::string&, engine::LogKind kind) {
        if (kind == engine::LogKind::Log) info.push_back(text);
    });
    // Must be set before the load, which copies it into the record's lastVersion.
    world.application().version = "2.3.4";
    scene.Load(world);

    auto player = Pool::Get<PlayerSecret>();
    EXPECT_EQ(player->session, 1);
    EXPECT_TRUE(player->IsFirstTime());
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->lastVersion, "2.3.4");
    EXPECT_NE(std::find(info.begin(), info.end(), "Application.version 2.3.4"), info.end());
    EXPECT_EQ(Pool::Get<GameConfig>(), scene.config) << "the scene's configuration is published";
    EXPECT_EQ(StoredPlayer(*scene.services), nullptr) << "loading writes nothing";

    world.Step(1.0 / 60);
    EXPECT_EQ(scene.recorder->Count(EventName::NONE), 1) << "the start step raises NONE once";
    EventController::RaiseEvent(EventName::SAVE_DATA);
    world.Step(1.0 / 60);
    auto stored = StoredPlayer(*scene.services);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->session, 1);
    EXPECT_EQ(stored->lastVersion, "2.3.4");
}

TEST_F(DataControllerTest, SaveRequestsOfOneFrameGiveOneCommitAtItsLateCallback) {
    scene.Load(world);
    world.Step(1.0 / 60);
    // Taken after the first step, so commits made at start-up do not count.
    const int before = prefs.commits;
    // Three raises set the same flag, so the next frame commits once, not three times.
    for (int i = 0; i < 3; ++i) EventController::RaiseEvent(EventName::SAVE_DATA);
    EXPECT_EQ(prefs.commits, before) << "nothing is written inside the raise";
    EXPECT_TRUE(scene.data->isNeedSaveData());
    world.Step(1.0 / 60);
    EXPECT_EQ(prefs.commits, before + 1);
    EXPECT_FALSE(scene.data->isNeedSaveData());
    world.Step(1.0 / 60);
    EXPECT_EQ(prefs.commits, before + 1) << "a frame without a request writes nothing";
}

TEST_F(DataControllerTest, PauseAndQuitSaveResumeDoesNot) {
    scene.Load(world);
    world.Step(1.0 / 60);
    const int startUp = prefs.commits;  // the services' first-run flag
    _BaseBehaviour::PlayerData()->gold = 10;
    world.SetPaused(true);
    // The pause commits at once; no step of the world is needed.
    EXPECT_EQ(prefs.commits, startUp + 1);
    EXPECT_EQ(StoredPlayer(*scene.services)->gold, 10);
    _BaseBehaviour::PlayerData()->gold = 20;
    world.SetPaused(false);
    EXPECT_EQ(prefs.commits, startUp + 1);
    // The 20 exists only in memory: resuming wrote nothing, so the store still holds the 10 from
    // the pause.
    EXPECT_EQ(StoredPlayer(*scene.services)->gold, 10);
    world.Quit();
    EXPECT_EQ(prefs.commits, startUp + 2);
}

TEST_F(DataControllerTest, DebugResetWritesNothingButClearsTheRequest) {
    scene.Load(world);
    world.Step(1.0 / 60);
    // The services commit their first-run flag at start-up; the reset begins after it.
    prefs.DeleteAll();
    // The emptied store is committed before the counter goes back to zero, so the checks at the
    // end see only what follows the reset flag.
    prefs.Save();
    prefs.commits = 0;
    Pool::Get<Game>()->isDebugReset = true;
    EventController::RaiseEvent(EventName::SAVE_DATA);
    world.Step(1.0 / 60);
    // The late callback drops the request even though it writes nothing; otherwise it would stay
    // pending in later frames.
    EXPECT_FALSE(scene.data->isNeedSaveData());
    world.SetPaused(true);
    world.Quit();
    EXPECT_EQ(prefs.commits, 0);
    EXPECT_TRUE(prefs.Keys().empty());
}

TEST_F(DataControllerTest, OwnersLoadAfterThePlayerRecordAndARegisteredKeyKeepsItsPlace) {
    std::vector<std::string> journal;
    s_WriteJournal = &journal;
    auto replacement = std::make_shared<TaggedSave>();
    replacement->tag = "A2";
    Owner* a = nullptr;
    Owner* b = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        a = root->AddChild("A")->AddComponent<Owner>("A_SECRET");
        b = root->AddChild("B")->AddComponent<Owner>("B_SECRET");
        // Runs in B's wake step, after A has registered, so the key A_SECRET is registered a
        // second time with another object.
        b->extra = [&](DataController& data) { data.SetAutoSaveObject("A_SECRET", replacement); };
    });
    EXPECT_EQ(a->sessionSeenAtAwake, 1) << "the player record is loaded before the owners wake";
    EXPECT_EQ(a->record, Pool::Get<TaggedSave>()) << "nothing stored: the pool's default answers";
    // Changed after registration, yet the save below writes it, because the set holds the object
    // and not a copy of its values.
    b->record->tag = "B";

    scene.data->SaveData();
    // Unhooked straight after the save, so a later write cannot reach a vector that is about to
    // go.
    s_WriteJournal = nullptr;
    // A2 comes first although it was registered last: registering a known key swaps the object and
    // keeps the key's place in the order.
    EXPECT_EQ(journal, (std::vector<std::string>{"A2", "B"}));
    // The null fallback makes a missing record show as null instead of as a default one.
    auto storedA = scene.services->ReadRecord<TaggedSave>("A_SECRET", nullptr);
    ASSERT_NE(storedA, nullptr);
    EXPECT_EQ(storedA->tag, "A2");
}

TEST(DataControllerStore, ANewProcessReadsTheLastSaveAndTheStoreHoldsItEncrypted) {
    TempFolder folder;
    {
        // This block plays the first run of the game. Its world is destroyed at the closing brace,
        // so the second world opens the same folder with only the stored data to go on.
        engine::World world;
        world.logSinks().SetStderr(false);
        world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder.path()));
        GameScene scene;
        Owner* owner = nullptr;
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            owner = root->AddChild("Owner")->AddComponent<Owner>("TEST_SECRET");
        });
        world.Step(1.0 / 60);
        // Thirty digits, far beyond a 64-bit integer, so the number must survive the store without
        // being narrowed.
        _BaseBehaviour::PlayerData()->gold = BigInteger::Parse("123456789012345678901234567890");
        _BaseBehaviour::PlayerData()->level = 7;
        owner->record->value = 42;
        world.Quit();
    }
    engine::World world;
    world.logSinks().SetStderr(false);
    world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder.path()));
    GameScene scene;
    Owner* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Owner")->AddComponent<Owner>("TEST_SECRET");
    });
    auto player = _BaseBehaviour::PlayerData();
    // The first run saved session 1 and this load adds one.
    EXPECT_EQ(player->session, 2);
    EXPECT_FALSE(player->IsFirstTime());
    EXPECT_EQ(player->level, 7);
    EXPECT_EQ(player->gold, BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(owner->record->value, 42);

    for (const std::string& key : world.prefs().Keys()) {
        EXPECT_NE(key, DataController::PLAYER_DATA_KEY);
        // Reads the raw entry past the decryption. Only texts are searched below; an entry of
        // another type is passed over.
        const auto* raw = world.prefs().Raw(key);
        ASSERT_NE(raw, nullptr);
        if (const auto* text = std::get_if<std::string>(raw)) {
            EXPECT_EQ(text->find("gold"), std::string::npos) << "stored in the clear under " << key;
            EXPECT_EQ(text->find("1234567890"), std::string::npos) << "stored in the clear under " << key;
        }
    }
}

TEST(DataControllerStore, ARecordReadFromTheStoreIsRangeCheckedOnceWithItsCorrectionLogged) {
    engine::World world;
    LogCapture log(world);
    // A throwaway scene whose services store an out-of-range record, so that the correction has to
    // happen on reading.
    world.LoadScene([&](engine::World& w) {
        auto* services = w.CreateNode("Prepare")->AddComponent<ServicesController>();
        PlayerSecret broken;
        broken.level = -2;
        broken.gold = -40;
        services->DataSecure()->SetObject(DataController::PLAYER_DATA_KEY, broken);
    });
    // Drops what the preparation logged, so the count covers only the load under test.
    log.lines.clear();
    GameScene scene;
    scene.Load(world);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->gold, 0);
    // Level -2 becomes 1 and gold -40 becomes 0: two values, two lines. A second check that logged
    // again would raise the count.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "Stored record member PlayerSecret."), 2)
        << "one line per corrected value";
}

namespace {
struct UnreadableCase {
    // Used as the suffix of the test's name, so it must be unique and consist of letters, digits
    // or underscores.
    const char* name;
    // Gets both the raw store and the services, so a case can damage the stored bytes or save a
    // bad text through the encryption.
    std::function<void(engine::Prefs&, ServicesController&)> damage;
    // True when a stored value could not be read; the test then expects one warning and a backup
    // entry, otherwise neither.
    bool logged;
};
}  // namespace

class DataControllerUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(DataControllerUnreadable, TheRecordFallsBackToItsDefaultsAndOnlyAStoredOneIsLogged) {
    engine::World world;
    std::vector<std::string> warnings;
    world.logSinks().SetStderr(false);
    world.logSinks().Subscribe([&](const std::string& text, const std::string&, engine::LogKind kind) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    GameScene scene;
    // A services hub outside the scene prepares the store the scene then reads.
    world.LoadScene([&](engine::World& w) {
        auto* services = w.CreateNode("Prepare")->AddComponent<ServicesController>();
        PlayerSecret rich;
        // Differs from the default level 1, so falling back to the defaults can be told from
        // reading the record.
        rich.level = 9;
        services->DataSecure()->SetObject(DataController::PLAYER_DATA_KEY, rich);
        GetParam().damage(w.prefs(), *services);
    });
    // Notes the raw values before the load; the backup must equal one of them exactly.
    std::vector<std::string> stored;
    for (const std::string& key : world.prefs().Keys()) stored.push_back(world.prefs().GetString(key));
    warnings.clear();
    scene.Load(world);
    // An unreadable record's stored value is kept, as it was, before the defaults replace it.
    const std::string backup = std::string(DataController::PLAYER_DATA_KEY) + ".backup";
    // Looked up in the raw store, where the backup's key stands in plain text.
    ASSERT_EQ(world.prefs().HasKey(backup), GetParam().logged);
    if (GetParam().logged) {
        EXPECT_NE(std::find(stored.begin(), stored.end(), world.prefs().GetString(backup)), stored.end());
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.find("kept under \"" + backup) != std::string::npos; }));
    }
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1);
    int mentions = 0;
    for (const auto& w : warnings) mentions += w.find("\"PlayerData\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, GetParam().logged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataControllerUnreadable,
    ::testing::Values(
        UnreadableCase{"Absent",
                       [](engine::Prefs& prefs, ServicesController&) { prefs.DeleteAll(); }, false},
        UnreadableCase{"EmptiedOnPurpose",
                       [](engine::Prefs&, ServicesController& s) {
                           // A text is stored here, but an empty one counts as no record: no
                           // warning and no backup.
                           s.DataSecure()->SetString(DataController::PLAYER_DATA_KEY, "");
                       },
                       false},
        UnreadableCase{"ChangedOutsideTheGame",
                       [](engine::Prefs& prefs, ServicesController&) {
                           // Damages the entries alike, as their raw keys do not show which one is
                           // the player record.
                           for (const std::string& key : prefs.Keys()) {
                               std::string raw = prefs.GetString(key);
                               // Swapping A for B and anything else for A makes sure the character
                               // really changes.
                               raw[raw.size() / 2] = raw[raw.size() / 2] == 'A' ? 'B' : 'A';
                               prefs.SetString(key, raw);
                           }
                       },
                       true},
        UnreadableCase{"NotItsShape",
                       [](engine::Prefs&, ServicesController& s) {
                           // Well-formed JSON that decrypts without trouble; only the type of one
                           // member is wrong.
                           s.DataSecure()->SetString(DataController::PLAYER_DATA_KEY, R"({"level":"nine"})");
                       },
                       true},
        UnreadableCase{"NestedHundredsOfThousandsDeep",
                       [](engine::Prefs&, ServicesController& s) {
                           // Balanced brackets, so the text is valid JSON, but a reader that calls
                           // itself for each level would need 300,000 nested calls.
                           s.DataSecure()->SetString(DataController::PLAYER_DATA_KEY,
                                                     std::string(300'000, '[') + std::string(300'000, ']'));
                       },
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

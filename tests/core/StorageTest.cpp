/*
 * Compares the storage services that share one engine Prefs: the plain store, the secure one and
 * the development variant of the secure one. Calls go through the common data-service interface
 * where plain and secure must agree, and to the concrete class where the stores differ. Some
 * checks read the raw Prefs values to see what type was stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/JsonFields.h"
#include "core/JsonTextModule.h"
#include "core/PrefsModule.h"
#include "core/SecurePrefsModule.h"
#include "core/SecurePrefsUtilModule.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/StoreFixture.h"

using namespace _DrovikModules;

namespace {

struct Profile {
    int32_t level = 1;
    std::string name = "Captain";
    DROVIK_JSON_FIELDS(Profile, level, name)
};

class StorageTest : public storetest::StoreFixture {
protected:
    // Declared first because members are built in declaration order and the stores below take it
    // in their initialisers.
    std::shared_ptr<IJsonService> json = std::make_shared<JsonTextModule>();
    PrefsModule plain{prefs, json};
    SecurePrefsModule secure{SecurityPrefs(prefs, storetest::TestSettings()), json};
    SecurePrefsUtilModule secureDev{SecurityPrefs(prefs, storetest::TestSettings()), json};
};

TEST_F(StorageTest, PlainStoreKeepsTheEngineStoresOwnTypes) {
    plain.SetInt("i", 42);
    plain.SetFloat("f", 0.25f);
    plain.SetString("s", "text");
    plain.SetBool("b", true);
    // get_if gives null for a different type, so these lines also pin the type: a bool is kept as
    // int32 1.
    EXPECT_EQ(*std::get_if<int32_t>(prefs.Raw("i")), 42);
    EXPECT_EQ(*std::get_if<float>(prefs.Raw("f")), 0.25f);
    EXPECT_EQ(*std::get_if<std::string>(prefs.Raw("s")), "text");
    EXPECT_EQ(*std::get_if<int32_t>(prefs.Raw("b")), 1);
    EXPECT_EQ(plain.GetInt("i", 0), 42);
    EXPECT_EQ(plain.GetFloat("f", 0), 0.25f);
    EXPECT_EQ(plain.GetString("s", ""), "text");
    EXPECT_EQ(plain.GetInt("absent", 7), 7);
    // Nothing is converted between types: an int read as text gives the default.
    EXPECT_EQ(plain.GetString("i", "wrong type"), "wrong type");
}

TEST_F(StorageTest, GetBoolTreatsMinusOneAsTheDefault) {
    struct Case {
        const char* what;
        bool store;
        int32_t stored;
        bool defaultValue;
        bool expected;
    };
    // -1 gives the caller's default, 0 gives false and other numbers, such as 5, give true.
    const Case cases[] = {
        {"absent", false, 0, true, true},       {"absent", false, 0, false, false},
        {"-1 stored", true, -1, true, true},    {"-1 stored", true, -1, false, false},
        {"0 stored", true, 0, true, false},     {"1 stored", true, 1, false, true},
        {"other stored", true, 5, false, true},
    };
    for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure}) {
        for (const Case& c : cases) {
            if (c.store) store->SetInt("flag", c.stored);
            EXPECT_EQ(store->GetBool("flag", c.defaultValue), c.expected) << c.what << " default " << c.defaultValue;
            prefs.DeleteAll();
        }
    }
}

TEST_F(StorageTest, EmptyTextCountsAsStoredOnlyOnThePlainStore) {
    plain.SetString("k", "");
    secure.SetString("k", "");
    EXPECT_TRUE(plain.HasKey("k"));
    EXPECT_FALSE(secure.HasKey("k"));
    // The development store asks only whether an entry exists.
    EXPECT_TRUE(secureDev.HasKey("k"));
    EXPECT_FALSE(secureDev.HasKey("never written"));
}

// One key name can hold both kinds of entry, because the secure store files its value under a
// hashed key.
TEST_F(StorageTest, PlainAndSecureEntriesDoNotSeeEachOther) {
    plain.SetString("shared", "plain");
    EXPECT_EQ(secure.GetString("shared", "none"), "none");
    EXPECT_FALSE(secure.HasKey("shared"));
    secure.SetString("other", "secret");
    EXPECT_EQ(plain.GetString("other", "none"), "none");
    EXPECT_FALSE(plain.HasKey("other"));
    secure.SetString("shared", "secret");
    EXPECT_EQ(plain.GetString("shared", ""), "plain");
    EXPECT_EQ(secure.GetString("shared", ""), "secret");
}

TEST_F(StorageTest, ObjectsRoundTripAndFallBackToTheVeryDefault) {
    for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure}) {
        auto fallback = std::make_shared<Profile>();
        // Compares pointers: the caller gets back its own default object, not an equal copy.
        EXPECT_EQ(store->GetObject<Profile>("profile", fallback), fallback);

        auto saved = std::make_shared<Profile>();
        saved->level = 12;
        saved->name = "Admiral";
        store->SetObject("profile", saved);
        auto loaded = store->GetObject<Profile>("profile", fallback);
        ASSERT_NE(loaded, fallback);
        EXPECT_EQ(loaded->level, 12);
        EXPECT_EQ(loaded->name, "Admiral");

        store->SetString("profile", "{damaged");
        EXPECT_EQ(store->GetObject<Profile>("profile", fallback), fallback);
        // "null" is valid JSON but holds no object, so it falls back just like the damaged text
        // above.
        store->SetString("profile", "null");
        EXPECT_EQ(store->GetObject<Profile>("profile", fallback), fallback);
    }
}

// Load accepts a callback that neither store runs, so code that waits for it would not continue.
TEST_F(StorageTest, LoadNeverCallsBack) {
    bool called = false;
    plain.Load([&] { called = true; });
    secure.Load([&] { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace

/*
 * Tests the encrypted preference store from the bottom up: key derivation, hashing and Base64
 * first, then whole entries, then the settings that supply the keys. Values go in through
 * SecurityPrefs, or a SecurePrefsModule over it, and land in an engine Prefs, which the tests also
 * read and damage directly. Entry keys are hashes built from the key names, and a value that fails
 * to decrypt or verify reads as absent. The settings tests write a JSON file, load it, and check
 * both the result and the logged problem.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/JsonFields.h"
#include "core/JsonTextModule.h"
#include "core/SecurePrefsModule.h"
#include "core/SecureStoreSettings.h"
#include "core/SecurityPrefs.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/StoreFixture.h"

using namespace _DrovikModules;
using Drovik::Base64;

namespace {

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Empty text passes, so the caller checks the length as well. The casts matter because the cctype
// functions are undefined for negative char values.
bool IsLowerHex(const std::string& s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

// --- primitives ---

TEST(SecurePrimitives, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int32_t iterations;
        size_t length;
        const char* expected;
    };
    // SHA-1 yields 20 bytes per block, so the 25-byte case needs a second block and takes only 5
    // bytes of it. The 1, 2 and 4096 rounds help tell a wrong first round from a wrong loop.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> salt(c.salt.begin(), c.salt.end());
        EXPECT_EQ(Hex(SecurityPrefs::DeriveBytes(c.password, salt, c.iterations, c.length)), c.expected)
            << c.password << " x" << c.iterations;
    }
}

TEST(SecurePrimitives, MakeHashIsLowerCaseMd5OfTheUtf8Bytes) {
    EXPECT_EQ(SecurityPrefs::MakeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SecurityPrefs::MakeHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Two UTF-8 bytes of one non-ASCII letter: hashing some other encoding of it would give a
    // different digest.
    EXPECT_EQ(SecurityPrefs::MakeHash("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(SecurePrimitives, Base64IsOneLineAndStrict) {
    EXPECT_EQ(Base64::Encode({'f', 'o'}), "Zm8=");
    EXPECT_EQ(Base64::Encode({'f', 'o', 'o', 'b', 'a', 'r'}), "Zm9vYmFy");

    // 3001 bytes make 1000 full groups of three and one byte left over, so 1001 groups of four
    // characters, 4004 in all. The fill runs through all 256 byte values, since 7 is odd, and the
    // text is long enough to expose line wrapping.
    std::vector<uint8_t> large(3001);
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7 + 3);
    std::string text = Base64::Encode(large);
    EXPECT_EQ(text.size(), 4004u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), large);

    // Refused are a length that is no multiple of four, padding in the wrong place or too much of
    // it, line breaks, spaces and characters outside the alphabet.
    for (const char* bad : {"Zm8", "Zm=8", "Zm8=\n", " Zm8=", "Z===", "Zm*=", "Zm9v\nYmFy"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

// --- the entry format ---

struct Hull {
    int32_t armor = 3;
    std::vector<std::string> crew{"a"};
    DROVIK_JSON_FIELDS(Hull, armor, crew)
};

class SecureStoreTest : public storetest::StoreFixture {
protected:
    SecurityPrefs security{prefs, storetest::TestSettings()};

    // The one key the store holds after a single write.
    std::string OnlyEntryKey() const {
        // Any count but one gives an empty string, so a stray second entry fails the caller's
        // comparison rather than returning an arbitrary key.
        auto keys = prefs.Keys();
        return keys.size() == 1 ? keys[0] : std::string();
    }
    std::string StoredText(const std::string& entryKey) const { return prefs.GetString(entryKey, ""); }
};

// Pins the stored format: a change to the derivation, the key hash or the cipher could still
// round-trip, yet entries already stored would no longer be found or read.
TEST_F(SecureStoreTest, EntryMatchesTheFormatWorkedOutIndependently) {
    // Expected texts from PBKDF2, MD5 and AES-256-CBC computed with other tools.
    security.SetString("abc", "abc");
    EXPECT_EQ(OnlyEntryKey(), "8a8b21f1ff02eaad494364ce5251abe1");
    EXPECT_EQ(StoredText("8a8b21f1ff02eaad494364ce5251abe1"),
              "1mHOJ6dAvN/pxA24NnL3lKS60VqC+0zWS4TMy6dBTfANjOJNtY+0a+OvaaxfMuGZ");
    EXPECT_EQ(security.GetString("abc", "x"), "abc");
}

TEST_F(SecureStoreTest, KeysAndValuesAreStableAndUnreadable) {
    security.SetString("gold", "1500");
    std::string entryKey = OnlyEntryKey();
    EXPECT_EQ(entryKey.size(), 32u);
    EXPECT_TRUE(IsLowerHex(entryKey));
    EXPECT_EQ(StoredText(entryKey).find("1500"), std::string::npos);

    // Another store, another run: the same key and the same stored text for the same value.
    engine::Prefs other;
    SecurityPrefs again(other, storetest::TestSettings());
    again.SetString("gold", "1500");
    again.SetString("gem", "1500");
    EXPECT_EQ(other.GetString(entryKey, ""), StoredText(entryKey));
    // An entry key is the hash of the key name followed by a fixed text. The same value under
    // "gem" and "gold" yields the same stored text, so that text depends on the value and the
    // settings but not on the key name.
    std::string gemKey = SecurityPrefs::MakeHash("gem" + std::string("ldfz7LRc/Ccrlfh8twPoPQ=="));
    EXPECT_EQ(other.GetString(gemKey, ""), StoredText(entryKey));
}

TEST_F(SecureStoreTest, TypedValuesRoundTrip) {
    SecurePrefsModule store(security, std::make_shared<JsonTextModule>());
    store.SetString("s", "h\xc3\xa9llo, \"world\"");
    store.SetInt("i", -2147483647 - 1);
    store.SetFloat("f", 0.1f);
    store.SetFloat("big", 3.4028235e38f);
    // A subnormal float, which a conversion with too few digits or a flush to zero would lose.
    store.SetFloat("tiny", 1.0e-40f);
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // return 9007199254740992.
    security.SetLong("l", 9007199254740993LL);
    EXPECT_EQ(store.GetString("s", ""), "h\xc3\xa9llo, \"world\"");
    EXPECT_EQ(store.GetInt("i", 0), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("f", 0), 0.1f);
    EXPECT_EQ(store.GetFloat("big", 0), 3.4028235e38f);
    EXPECT_EQ(store.GetFloat("tiny", 0), 1.0e-40f);
    EXPECT_EQ(security.GetLong("l", 0), 9007199254740993LL);
    EXPECT_TRUE(store.HasKey("s"));
}

TEST_F(SecureStoreTest, NumbersParseTheWholeTextWithEitherDecimalSeparator) {
    struct Case {
        const char* stored;
        int32_t asInt;  // default 5
        float asFloat;  // default -1
    };
    // Integers must use up the whole text and fit in int32, so "1.5", "12x" and "99999999999" give
    // the default 5. Floats take a comma or a point, an exponent and a leading space, which the
    // integer reader refuses, but not "inf".
    const Case cases[] = {
        {"12", 12, 12.0f},  {"-7", -7, -7.0f},     {"1.5", 5, 1.5f},        {"1,5", 5, 1.5f},
        {"abc", 5, -1.0f},  {"12x", 5, -1.0f},     {"99999999999", 5, 1e11f}, {"", 5, -1.0f},
        {" 3", 5, 3.0f},  {"1e3", 5, 1000.0f},   {"inf", 5, -1.0f},
    };
    for (const Case& c : cases) {
        security.SetString("n", c.stored);
        EXPECT_EQ(security.GetInt("n", 5), c.asInt) << '"' << c.stored << '"';
        EXPECT_EQ(security.GetFloat("n", -1.0f), c.asFloat) << '"' << c.stored << '"';
    }
}

TEST_F(SecureStoreTest, EmptyValueIsStoredButCountsAsAbsent) {
    security.SetString("k", "");
    std::string entryKey = OnlyEntryKey();
    ASSERT_FALSE(entryKey.empty());
    // Even an empty value carries its hash, so the entry decrypts to the hash alone. HasEntry sees
    // that entry, while HasKey and GetString go by the value and treat empty as nothing.
    EXPECT_EQ(security.Decrypt(StoredText(entryKey)), SecurityPrefs::MakeHash(""));
    EXPECT_EQ(security.GetSecurityValue("k"), "");
    EXPECT_EQ(security.GetString("k", "default"), "default");
    EXPECT_FALSE(security.HasKey("k"));
    EXPECT_TRUE(security.HasEntry("k"));
}

TEST_F(SecureStoreTest, EveryChangedByteOfTheStoredValueReadsAsEmpty) {
    security.SetString("gold", "123456789012345678901234567890");  // several cipher blocks
    std::string entryKey = OnlyEntryKey();
    std::vector<uint8_t> cipher = *Base64::Decode(StoredText(entryKey));
    for (size_t i = 0; i < cipher.size(); ++i) {
        auto changed = cipher;
        // Flipping one bit guarantees a changed byte on each pass, and starting from a fresh copy
        // keeps the damage to one byte.
        changed[i] ^= 0x01;
        prefs.SetString(entryKey, Base64::Encode(changed));
        EXPECT_EQ(security.GetString("gold", "default"), "default") << "byte " << i;
        EXPECT_FALSE(security.HasKey("gold"));
    }
    std::string original = Base64::Encode(cipher);
    // Cutting four characters removes one Base64 group, so the text still decodes but to a length
    // that is no multiple of the 16-byte AES block. The other two texts are not Base64 at all.
    for (const std::string& damaged : {original.substr(0, original.size() - 4), original.substr(4),
                                       "!" + original.substr(1), std::string("not base64")}) {
        prefs.SetString(entryKey, damaged);
        EXPECT_EQ(security.GetInt("gold", 5), 5) << damaged;
    }
}

TEST_F(SecureStoreTest, ValueWrittenWithOtherCipherKeysReadsAsEmpty) {
    // Same key hashing, so the entry is found; only the cipher key differs.
    SecurityPrefs otherKeys(prefs, storetest::TestSettings("abcdefabcdefabcdefabcdefabcdefab"));
    otherKeys.SetString("gold", "100");
    // The failed read must leave the entry alone, since the settings it was written with still
    // read it on the next line.
    EXPECT_EQ(security.GetString("gold", "default"), "default");
    EXPECT_EQ(otherKeys.GetString("gold", ""), "100");
}

TEST_F(SecureStoreTest, ABackUpKeepsTheStoredEntryAsItIsAndOnlyTheNewestOne) {
    EXPECT_EQ(security.BackUp("PlayerData"), "") << "nothing stored, nothing kept";
    security.SetString("PlayerData", "{\"level\":9}");
    const std::string entryKey = OnlyEntryKey();
    // Neither text is a valid entry, so BackUp has to copy the stored text without decrypting it.
    // The second pass replaces the first backup under the key "PlayerData.backup", which is not
    // hashed.
    for (const std::string& damaged : {std::string("first damage"), std::string("second damage")}) {
        prefs.SetString(entryKey, damaged);
        EXPECT_EQ(security.BackUp("PlayerData"), "PlayerData.backup");
        EXPECT_EQ(prefs.GetString("PlayerData.backup"), damaged);
    }
    EXPECT_EQ(prefs.Keys().size(), 2u) << "one backup per record";
}

TEST_F(SecureStoreTest, ChangedSettingsSayHowManyEntriesNoLongerRead) {
    security.SetString("a", "1");
    security.SetString("b", "2");
    // An entry that did not come from the secure store must not be counted: the message below says
    // 2, not 3.
    prefs.SetString("plain entry", "not a secure one");
    SecurePrefsModule same(SecurityPrefs(prefs, storetest::TestSettings()), std::make_shared<JsonTextModule>());
    EXPECT_EQ(log.Count(engine::LogKind::Error, "stored entries"), 0) << "everything reads";
    SecurePrefsModule changed(SecurityPrefs(prefs, storetest::TestSettings("abcdefabcdefabcdefabcdefabcdefab")),
                              std::make_shared<JsonTextModule>());
    EXPECT_EQ(log.Count(engine::LogKind::Error, "none of its 2 stored entries reads with the current settings"), 1);
    EXPECT_EQ(prefs.Keys().size(), 3u) << "and nothing is removed";
}

TEST_F(SecureStoreTest, ObjectJsonRoundTrips) {
    SecurePrefsModule store(security, std::make_shared<JsonTextModule>());
    auto hull = std::make_shared<Hull>();
    hull->armor = 40;
    hull->crew = {"x", "y"};
    store.SetObject("hull", hull);
    auto back = store.GetObject<Hull>("hull", nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->armor, 40);
    EXPECT_EQ(back->crew, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(security.GetString("hull", ""), R"({"armor":40,"crew":["x","y"]})");
}

// --- settings ---

class SecureStoreSettingsTest : public storetest::StoreFixture {
protected:
    // One file per process: CTest runs the cases of this fixture side by side.
    std::string path = ::testing::TempDir() + "secure-store-settings-test-" + std::to_string(::getpid()) + ".json";

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Load opens it.
    void Write(const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(SecureStoreSettingsTest, ShippedFileIsUsable) {
    ASSERT_TRUE(SecureStoreSettings::Default().has_value());
    SecurityPrefs security(prefs);
    EXPECT_TRUE(security.usable());
    security.SetInt("level", 3);
    EXPECT_EQ(security.GetInt("level", 0), 3);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(SecureStoreSettingsTest, ReadsTheThreeFields) {
    Write(R"({"salt":"0102030405060708","keyHashPassPhrase":"fedcba9876543210fedcba9876543210",)"
          R"("cipherPassPhrase":"0123456789abcdef0123456789abcdef"})");
    auto settings = SecureStoreSettings::Load(path);
    ASSERT_TRUE(settings.has_value());
    auto expected = storetest::TestSettings();
    EXPECT_EQ(settings->salt, expected.salt);
    EXPECT_EQ(settings->keyHashPassPhrase, expected.keyHashPassPhrase);
    EXPECT_EQ(settings->cipherPassPhrase, expected.cipherPassPhrase);
}

TEST_F(SecureStoreSettingsTest, BadFileIsNamedWithItsFieldAndNoSecret) {
    const std::string goodKey = "\"keyHashPassPhrase\":\"fedcba9876543210fedcba9876543210\"";
    const std::string goodCipher = "\"cipherPassPhrase\":\"0123456789abcdef0123456789abcdef\"";
    const std::string goodSalt = "\"salt\":\"0102030405060708\"";
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* named;
    };
    const Case cases[] = {
        {"missing file", "", "missing"},
        {"not JSON", "{\"salt\": 0102", "not a JSON object"},
        {"salt too short", "{\"salt\":\"01020304\"," + goodKey + "," + goodCipher + "}", "\"salt\""},
        {"salt not hex", "{\"salt\":\"01020304050607zz\"," + goodKey + "," + goodCipher + "}", "\"salt\""},
        {"upper-case pass phrase",
         "{" + goodSalt + "," + goodKey + ",\"cipherPassPhrase\":\"0123456789ABCDEF0123456789ABCDEF\"}",
         "\"cipherPassPhrase\""},
        {"field missing", "{" + goodSalt + "," + goodCipher + "}", "\"keyHashPassPhrase\""},
        {"field not text", "{" + goodSalt + "," + goodKey + ",\"cipherPassPhrase\":12}", "\"cipherPassPhrase\""},
    };
    for (const Case& c : cases) {
        std::remove(path.c_str());
        if (!c.text.empty()) Write(c.text);
        // Clearing the log makes the count below cover this row alone. The assertion on that count
        // also guards the Problems()[0] accesses after it.
        log.lines.clear();
        EXPECT_FALSE(SecureStoreSettings::Load(path).has_value()) << c.what;
        ASSERT_EQ(Problems().size(), 1u) << c.what;
        EXPECT_NE(Problems()[0].find(path), std::string::npos) << c.what;
        EXPECT_NE(Problems()[0].find(c.named), std::string::npos) << c.what << ": " << Problems()[0];
        // The first two are only the first halves of the pass phrases, so a message that quoted
        // half of one would fail too.
        for (const char* secret : {"fedcba9876543210", "0123456789abcdef", "0102030405060708"})
            EXPECT_EQ(Problems()[0].find(secret), std::string::npos) << c.what;
    }
}

// A store without settings acts as if empty for reads and ignores writes and deletes, so entries
// already stored survive such a run.
TEST_F(SecureStoreSettingsTest, WithoutSettingsNothingReadsAndNothingIsWritten) {
    SecurityPrefs good(prefs, storetest::TestSettings());
    good.SetString("save", "progress");
    prefs.SetString("plain", "kept");
    auto before = prefs.Keys();

    SecurityPrefs broken(prefs, std::nullopt);
    EXPECT_FALSE(broken.usable());
    EXPECT_EQ(broken.GetString("save", "default"), "default");
    EXPECT_FALSE(broken.HasKey("save"));
    broken.SetString("save", "overwritten");
    broken.SetInt("other", 1);
    broken.DeleteKey("save");
    broken.DeleteAll();
    EXPECT_EQ(prefs.Keys(), before);
    EXPECT_EQ(good.GetString("save", ""), "progress");
    EXPECT_EQ(Problems().size(), 1u);  // one line for the refused writes, not one each
}

}  // namespace

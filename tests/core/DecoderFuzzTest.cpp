// The game's readers of outside bytes (saves, tables, settings, archives, number and version
// texts), fed mutated real inputs: each must answer (a value, a default, a log line) without
// crashing, hanging or throwing. Run under the sanitizers to catch what does not crash outright.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "core/BigInteger.h"
#include "core/CompareVersion.h"
#include "core/JsonTextModule.h"
#include "core/NumberHelper.h"
#include "core/SecureStoreSettings.h"
#include "core/SecurityPrefs.h"
#include "core/ZipUtils.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/mastery/MasterySaveData.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/research/ResearchSaveData.h"
#include "features/shop/ShopSaveData.h"
#include "features/traits/TraitSaveData.h"
#include "modes/AmmunitionItem.h"
#include "modes/EnemyConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveConfig.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeSaveData.h"
#include "state/ConfigLoader.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "state/LevelSelectConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerConfig.h"
#include "state/PlayerSecret.h"
#include "state/PlayerShipConfig.h"
#include "state/PrefabConfig.h"
#include "state/UpgradeConfig.h"
#include "state/VFXConfig.h"
#include "state/VipAdsConfig.h"
#include "support/GameScene.h"
#include "support/InputMutator.h"
#include "support/ShippedData.h"
#include "support/StoreFixture.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

using namespace Drovik;
using _DrovikModules::JsonTextModule;
using _DrovikModules::SecurityPrefs;

namespace {

// Malformed input is logged by the thousand; none of it is what these tests look at.
class DecoderFuzz : public ::testing::Test {
protected:
    DecoderFuzz() { world.logSinks().SetStderr(false); }
    engine::World world;
};

// Number texts as the tables, the saves and the formatter write them.
std::vector<std::string> NumberSeeds() {
    // Covers the forms the readers must tell apart: signs, point and comma decimals, unit letters,
    // exponents, padding, a percent sign and an integer too long for 64 bits.
    std::vector<std::string> seeds = {"0", "120", "-7", "1.5", "0,75", "8.03A", "1.5Q5", "12.5K", "2.1ZZ",
                                      "999.99AZ", "1e10", "  42  ", "50%", "-0.001", "340282346638528859811704183"};
    // These go through the game's own formatter, so the seeds also hold its unit texts. 7 to the
    // power 3000 has 2,536 digits, far past the range of a double.
    for (const BigInteger& value : {BigInteger::Pow(BigInteger(10), 40), BigInteger::Pow(BigInteger(7), 3000)})
        seeds.push_back(NumberHelper::ToStringValue(value));
    return seeds;
}

// The stored records' texts, as a save writes them.
std::vector<std::string> RecordSeeds() {
    JsonTextModule json;
    PlayerSecret player;
    // Set away from the defaults, so the seed holds longer numbers and a filled-in version text
    // for the mutator to damage.
    player.level = 37;
    player.session = 12;
    player.gold = BigInteger::Pow(BigInteger(10), 30);
    player.gem = 4'500;
    player.lastVersion = "1.4.2";
    BattleSaveData battle;
    battle.dictSaveMergeShip[-2] = 3;  // the board's negative keys
    battle.equippedItem.aircrafts = {EquippedItem::NONE, 4};
    TapDamgeSaveData tap;
    // One owned item with an attribute puts the nested list and object shapes into the seed text.
    tap.AmmunitionOwned.push_back(std::make_shared<AmmunitionItem>());
    tap.AmmunitionOwned.back()->attributes = {AmmunitionAttribute::CritDmg};
    // Twelve texts, one for each record kind that ReadAsEveryRecord tries.
    return {json.ToJson(player),           json.ToJson(battle),
            json.ToJson(DateTimeSaveData()), json.ToJson(tap),
            json.ToJson(TraitSaveData()),    json.ToJson(ResearchSaveData()),
            json.ToJson(AccessoriesSaveData()), json.ToJson(ShopSaveData()),
            json.ToJson(ProvisionSaveData()), json.ToJson(MasterySaveData()),
            json.ToJson(DailyQuestSaveData()), json.ToJson(DailySpinSaveData())};
}

// Reads the text as every stored record kind, each within its declared ranges.
void ReadAsEveryRecord(JsonTextModule& json, const std::string& text) {
    // Whatever the text, a record read is within the ranges its members declare.
    if (auto player = json.FromJson<PlayerSecret>(text)) {
        // Checked only when a record came back, since a text that cannot be read gives null. A
        // text of one kind is also read as the eleven others, which covers well-formed JSON of the
        // wrong shape.
        EXPECT_GE(player->level, 1) << text;
        EXPECT_GE(player->gold, BigInteger(0)) << text;
    }
    if (auto battle = json.FromJson<BattleSaveData>(text)) {
        EXPECT_GE(battle->cyrstal, BigInteger(0)) << text;
        // Without a bound on the list, a damaged text could ask for a huge one; 10,000 entries is
        // the most a read may give.
        EXPECT_LE(battle->weaponOwns.size(), 10000u);
        // Only the level has a lower limit here. The slot may be negative, as the board's own keys
        // are.
        for (const auto& [slot, level] : battle->dictSaveMergeShip) EXPECT_GE(level, 1) << text;
    }
    if (auto time = json.FromJson<DateTimeSaveData>(text)) {
        // The stored speed must land between 1.0 and 1.5, both ends included, whatever number the
        // text held.
        EXPECT_GE(time->gameCurrentSpeed, 1.0f) << text;
        EXPECT_LE(time->gameCurrentSpeed, 1.5f) << text;
        EXPECT_GE(time->timeQuitGame, 0) << text;
    }
    (void)json.FromJson<TapDamgeSaveData>(text);
    (void)json.FromJson<TraitSaveData>(text);
    (void)json.FromJson<ResearchSaveData>(text);
    (void)json.FromJson<AccessoriesSaveData>(text);
    (void)json.FromJson<ShopSaveData>(text);
    (void)json.FromJson<ProvisionSaveData>(text);
    (void)json.FromJson<MasterySaveData>(text);
    (void)json.FromJson<DailyQuestSaveData>(text);
    (void)json.FromJson<DailySpinSaveData>(text);
}

// The shipped tables with every list cut to its first rows: the same shapes and values, small
// enough for many loads in the sanitizer build.
std::vector<std::string> ShippedTables(const std::vector<const char*>& files) {
    constexpr size_t ROWS = 8;
    std::vector<std::string> seeds;
    for (const char* file : files) {
        const std::string text = ShippedDataText(file);
        // An EXPECT and not an ASSERT, because gtest's fatal checks return without a value and
        // this function returns one.
        EXPECT_FALSE(text.empty()) << "data/" << file << " is missing";
        // The false turns parse exceptions off: a bad text gives a discarded value, which fails
        // the is_object test. The ordered type keeps the members in file order.
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(text, nullptr, false);
        // Only lists directly under the root are cut: one of 50 rows keeps rows 0 to 7, while
        // lists inside those rows stay whole.
        if (table.is_object())
            for (auto& member : table)
                if (member.is_array() && member.size() > ROWS) member.erase(member.begin() + ROWS, member.end());
        // A file that is not a JSON object is used as it stands, so it still serves as a seed.
        seeds.push_back(table.is_object() ? table.dump(1) : text);
    }
    return seeds;
}

// Gives the loads of different table types one common signature, so that ConfigurationTables can
// keep them as plain function pointers.
template <class T>
void LoadAs(ConfigLoader& loader, const char* file) {
    (void)loader.LoadTable<T>(file);
}

// Copies by range and not through a C string, so zero bytes inside an archive or an encrypted text
// are kept. Text does the same the other way round.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

TEST_F(DecoderFuzz, NumberTexts) {
    InputMutator mutator(NumberSeeds());
    FuzzEach(mutator, 4000, [](const std::string& text) {
        // The same text goes to the trying and the direct parser, and a value read by the helper
        // is formatted again, so the formatter meets odd values too.
        BigInteger exact;
        (void)BigInteger::TryParse(text, exact);
        (void)BigInteger::Parse(text);
        (void)NumberHelper::ToStringValue(NumberHelper::ToBigInt(text));
        float f = 0;
        (void)NumberHelper::TryParseFloat(text, f);
        (void)NumberHelper::ToFloat(text);
        (void)NumberHelper::ToInt(text);
    });
}

TEST_F(DecoderFuzz, VersionTexts) {
    // One seed has a part at the 32-bit maximum, so a single added digit already overflows an int.
    InputMutator mutator({"1.2", "1.2.0", "10.3.7.1", "0.0.1", "2147483647.1", "1.4.2"});
    FuzzEach(mutator, 4000, [&mutator](const std::string& text) {
        // Drawn from the same mutator, so both sides of a comparison can be damaged; this uses up
        // one more input in each round.
        const std::string other = mutator.Next();
        (void)CompareVersion::IsHigher(text, other);
        (void)CompareVersion::IsLowerOrEqual(other, text);
        (void)CompareVersion::IsEqual(text, "1.2.0");
    });
}

TEST_F(DecoderFuzz, SecureStoreValues) {
    const auto settings = storetest::TestSettings();
    SecurityPrefs secure(world.prefs(), settings);
    std::vector<std::string> sealed;
    // The mutator starts from texts that decrypt properly, so small changes get further into the
    // decoder than random bytes would.
    for (const std::string& value : RecordSeeds()) sealed.push_back(secure.Encrypt(value));
    // Three typed entries give the store real values to damage; their raw forms join the seeds
    // below.
    secure.SetInt("session", 12);
    secure.SetFloat("volume", 0.5f);
    secure.SetLong("tick", 638'000'000'000'000'000);
    for (const std::string& key : world.prefs().Keys()) sealed.push_back(world.prefs().GetString(key));
    // Needs the entries written above, as front() on an empty list is undefined. The raw key does
    // not say which of the three it belongs to.
    const std::string storedKey = world.prefs().Keys().front();

    InputMutator mutator(sealed);
    FuzzEach(mutator, 3000, [&](const std::string& text) {
        (void)secure.Decrypt(text);
        (void)secure.Decrypt(Bytes(text));
        (void)Base64::Decode(text);
        // The same text as an entry changed outside the game, through every typed read.
        world.prefs().SetString(storedKey, text);
        // All three names are read because the damaged entry may be any of them, and each goes
        // through the getters of the other types as well.
        for (const char* key : {"session", "volume", "tick"}) {
            (void)secure.IsDamaged(key);
            (void)secure.GetInt(key, 0);
            (void)secure.GetFloat(key, 0);
            (void)secure.GetLong(key, 0);
            (void)secure.GetString(key, "");
        }
    });
}

TEST_F(DecoderFuzz, SecureStoreSettingsFile) {
    TempFolder folder;
    // The second seed is a small complete settings text, so the mutator has a valid start that
    // does not depend on the shipped file.
    InputMutator mutator({ShippedDataText("secure-store.json"),
                          R"({"salt":"0102030405060708","keyHashPassPhrase":"fedcba9876543210fedcba9876543210",)"
                          R"("cipherPassPhrase":"0123456789abcdef0123456789abcdef"})"});
    // The loader takes a path, so each text is first written to the same file in the temporary
    // folder.
    FuzzEach(mutator, 1000, [&folder](const std::string& text) {
        (void)_DrovikModules::SecureStoreSettings::Load(folder.Write("secure-store.json", text).string());
    });
}

TEST_F(DecoderFuzz, StoredRecords) {
    JsonTextModule json;
    InputMutator mutator(RecordSeeds());
    FuzzEach(mutator, 1500, [&json](const std::string& text) { ReadAsEveryRecord(json, text); });
}

// Adds the controller's own handling of unreadable records to the plain JSON reads of the test
// before.
TEST_F(DecoderFuzz, StoredRecordsThroughTheDataController) {
    scenetest::GameScene scene;
    scene.Load(world);
    InputMutator mutator(RecordSeeds());
    FuzzEach(mutator, 500, [&scene](const std::string& text) {
        // Stored through the encryption, so the entry decrypts properly and the damage reaches the
        // record reader instead of stopping at the decryption.
        scene.services->DataSecure()->SetString(DataController::PLAYER_DATA_KEY, text);
        (void)scene.data->LoadData<PlayerSecret>(DataController::PLAYER_DATA_KEY);
        (void)scene.data->LoadData<BattleSaveData>(DataController::PLAYER_DATA_KEY);
    });
}

TEST_F(DecoderFuzz, ConfigurationTables) {
    // Pairs a file with the load for its type, so that damaged text is read as the table it came
    // from.
    struct Table {
        const char* file;
        void (*load)(ConfigLoader&, const char*);
    };
    const Table tables[] = {
        {ConfigLoader::GAME, &LoadAs<GameConfig>},
        {ConfigLoader::PREFABS, &LoadAs<PrefabConfig>},
        {ConfigLoader::VFX, &LoadAs<VFXConfig>},
        {ConfigLoader::WAVES, &LoadAs<WaveConfig>},
        {ConfigLoader::MERGE_SHIPS, &LoadAs<MergeShipConfig>},
        {ConfigLoader::ENEMIES, &LoadAs<EnemyConfig>},
        {ConfigLoader::PLAYER, &LoadAs<PlayerConfig>},
        {ConfigLoader::STATS, &LoadAs<UpgradeConfig>},
        {ConfigLoader::PLAYER_SHIPS, &LoadAs<PlayerShipConfig>},
        {ConfigLoader::LEVEL_SELECT, &LoadAs<LevelSelectConfig>},
        {ConfigLoader::EXPEDITIONS, &LoadAs<ExpeditionsConfig>},
        {ConfigLoader::VIP_ADS, &LoadAs<VipAdsConfig>},
    };
    for (const Table& table : tables) {
        // Adds the file name to a failure's message; the loop body is the same for all tables.
        SCOPED_TRACE(table.file);
        std::string text;
        // The reader captures the text by reference, so one loader serves all rounds and sees
        // whatever was assigned last.
        ConfigLoader loader([&text](const std::string&) { return text; });
        InputMutator mutator(ShippedTables({table.file}));
        FuzzEach(mutator, 150, [&](const std::string& input) {
            text = input;
            table.load(loader, table.file);
        });
    }
}

// Every table read together, so the checks across tables meet the damaged values too.
TEST_F(DecoderFuzz, WholeConfiguration) {
    const std::vector<const char*> files = {
        ConfigLoader::GAME,    ConfigLoader::PREFABS,      ConfigLoader::VFX,          ConfigLoader::WAVES,
        ConfigLoader::MERGE_SHIPS, ConfigLoader::ENEMIES,  ConfigLoader::PLAYER,       ConfigLoader::STATS,
        ConfigLoader::PLAYER_SHIPS, ConfigLoader::LEVEL_SELECT, ConfigLoader::EXPEDITIONS, ConfigLoader::VIP_ADS};
    const std::vector<std::string> shipped = ShippedTables(files);
    // Declared before the loader, whose reader refers to them; each round changes them in place.
    std::string damagedFile, damagedText;
    ConfigLoader loader([&](const std::string& file) -> std::optional<std::string> {
        // The damaged file is answered first and the other eleven come from the shipped texts, so
        // each load meets one bad table among good ones.
        if (file == damagedFile) return damagedText;
        for (size_t i = 0; i < files.size(); ++i)
            if (file == files[i]) return shipped[i];
        return std::nullopt;  // the feature tables: their defaults keep each load quick
    });
    // Seeded with all twelve tables, so a file can also be given text that grew out of another
    // table.
    InputMutator mutator(shipped);
    size_t round = 0;
    FuzzEach(mutator, 120, [&](const std::string& input) {
        // Walks through the files in turn: round 0 damages the first, round 11 the last, and round
        // 12 starts over.
        damagedFile = files[round++ % files.size()];
        damagedText = input;
        (void)loader.Load();
    });
}

TEST_F(DecoderFuzz, ZipArchives) {
    TempFolder folder;
    std::vector<std::string> seeds;
    {
        // An ordinary archive: a folder, a file inside it, a long file and an empty one.
        ZipWriter zip(folder.path() / "levels.zip");
        zip.Folder("levels");
        zip.File("levels/one.json", R"({"waveData":[{"id":1,"enemyHp":"1.5K"}]})");
        // Longer than the 4,096-byte buffer used below, so reading it takes at least five calls.
        zip.File("levels/big.txt", std::string(20'000, 'w'));
        zip.File("empty.txt", "");
        seeds.push_back(Text(zip.Bytes()));
    }
    {
        ZipWriter zip(folder.path() / "tricks.zip");
        // The awkward entries: a name that climbs out of the target folder, a link to an absolute
        // path, and a deep path whose folders have no entries of their own.
        zip.File("../outside", "x");
        zip.Link("link", "/etc");
        // The length is given because the first byte is zero, where a plain C string would end.
        zip.File("a/b/c/d.bin", std::string("\x00\x01\xFF", 3));
        seeds.push_back(Text(zip.Bytes()));
    }
    InputMutator mutator(seeds);
    // Reading every entry in memory is cheap; extracting touches the disc, so fewer of those.
    FuzzEach(mutator, 2000, [](const std::string& bytes) {
        _DrovikModules::ZipUtils::GetZipFileFromByteArray(Bytes(bytes), [](zip_t* archive) {
            // The count comes from damaged bytes and may be zero or, on an error, negative; the
            // loop then does nothing.
            const zip_int64_t count = zip_get_num_entries(archive, 0);
            char buffer[4096];
            for (zip_int64_t i = 0; i < count; ++i) {
                zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
                // A damaged entry may refuse to open; it is skipped so that the rest are still
                // tried.
                if (!file) continue;
                // zip_fread gives 0 at the end and -1 on an error, and both end the loop. The
                // bytes are dropped, as only the decoding matters.
                while (zip_fread(file, buffer, sizeof(buffer)) > 0) {
                }
                // Closed inside the loop, so an archive with many entries does not pile up open
                // ones.
                zip_fclose(file);
            }
        });
    });
    // The same target folder is used for each round, so an archive may also meet files that an
    // earlier one left there.
    FuzzEach(mutator, 300, [&folder](const std::string& bytes) {
        (void)_DrovikModules::ZipUtils::ExtractZipFile(Bytes(bytes), folder.path() / "out");
    });
}

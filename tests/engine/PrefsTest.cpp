/*
 * Checks a store of typed keys and values, first in its plain form and then over a SQLite file,
 * and last the choice of the folder for game data. The SQLite tests share a fixture whose
 * temporary folder outlives the stores opened in it, so a test can save, destroy the store, open
 * another on the same file and see what really reached the disk. Some tests change or lock that
 * file through a raw sqlite3 connection in between. Failures are read from return values, flags
 * and counted log lines.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/DataPaths.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SqlitePrefs.h"
#include "engine/SystemInfo.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

// ---------------------------------------------------------------- typed entries (any backend)

TEST(Prefs, GetAnswersTheDefaultForAMissingKeyOrAnotherType) {
    Prefs prefs;
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "text");
    EXPECT_EQ(prefs.GetInt("i", -1), 7);
    EXPECT_EQ(prefs.GetFloat("f", -1), 2.5f);
    EXPECT_EQ(prefs.GetString("s", "d"), "text");
    // No conversions between the types: an int is not a float, a float not a text.
    EXPECT_EQ(prefs.GetFloat("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    // To a getter, a key that was never set and a key of another type look the same: both give the
    // caller's default.
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    // Setting another type replaces the entry.
    prefs.SetString("i", "now text");
    // A key holds one entry in total, not one per type, so the integer 7 is gone once the text is
    // set.
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST(Prefs, DeleteKeyAndDeleteAllForgetEntries) {
    Prefs prefs;
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.Keys(), std::vector<std::string>{"b"});
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Keys().empty());
    // A set that follows DeleteAll is a new entry and must not be swept away by the earlier
    // clearing.
    prefs.SetInt("c", 3);
    EXPECT_EQ(prefs.Keys(), std::vector<std::string>{"c"});
    EXPECT_TRUE(prefs.HasPendingChanges());
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasPendingChanges());
}

// ---------------------------------------------------------------- the SQLite file

class SqlitePrefsTest : public ::testing::Test {
protected:
    // Builds a new store over the same folder. The tests let go of the previous store before
    // opening the next, so what the new one answers comes from the file and not from memory.
    std::unique_ptr<SqlitePrefs> Open() { return std::make_unique<SqlitePrefs>(folder.path()); }
    std::filesystem::path file() const { return folder.path() / SqlitePrefs::FILE_NAME; }

    // Members are built top to bottom and destroyed in reverse: the log capture needs the world to
    // exist first, and the folder outlives both.
    TempFolder folder;
    World world;
    LogCapture log{world};
};

TEST_F(SqlitePrefsTest, SavedValuesSurviveReopeningAndUnsavedOnesDoNot) {
    {
        auto prefs = Open();
        ASSERT_TRUE(prefs->persistent());
        prefs->SetInt("int", std::numeric_limits<int32_t>::min());
        prefs->SetFloat("float", 0.1f);
        // SQLite turns a NaN bound as a double into NULL, so a plain round trip would lose this
        // value. The check below must use isnan, because NaN never equals itself.
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
        // The explicit length keeps the bytes after the embedded zero, where a plain C string
        // would stop at "zero". The text is 16 bytes (4 + 1 + 5 + 1 + 2 + 1 + 2), and the 17th is
        // the literal's own closing zero, so a zero at the end is tested as well.
        prefs->SetString("text", std::string("zero\0byte, \xC3\xA9t\xC3\xA9", 17));
        prefs->SetString("empty", "");
        ASSERT_TRUE(prefs->Save());
        prefs->SetInt("unsaved", 1);
        prefs->SetInt("int", 5);  // changed after the save: dropped with the store
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("int"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs->GetFloat("float"), 0.1f);  // bit for bit
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->GetString("text"), std::string("zero\0byte, \xC3\xA9t\xC3\xA9", 17));
    // An empty text is an entry, not a missing key: HasKey finds it, and the default "d" would
    // show up if it had been dropped.
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "d"), "");
    EXPECT_FALSE(prefs->HasKey("unsaved"));
    EXPECT_EQ(prefs->GetFloat("int", -1), -1) << "types survive the file too";
    EXPECT_EQ(log.Count(LogKind::Error), 0);
}

TEST_F(SqlitePrefsTest, KeysAndValuesWithSqlTextAreStoredAsGiven) {
    const std::vector<std::string> texts = {"'); DROP TABLE entries; --", "it's \"quoted\"", "?1 ?2 :x @y $z",
                                            "%_*", "; DELETE FROM entries;"};
    {
        auto prefs = Open();
        // Each text serves as key and as value, so both columns meet the quotes, placeholders and
        // semicolons.
        for (auto& t : texts) prefs->SetString(t, t);
        ASSERT_TRUE(prefs->Save());
        // The deleted key contains both kinds of quote, so the delete has to match it as data too.
        prefs->DeleteKey(texts[1]);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    ASSERT_TRUE(prefs->persistent()) << "the table is still there";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i == 1) EXPECT_FALSE(prefs->HasKey(texts[i]));
        else EXPECT_EQ(prefs->GetString(texts[i]), texts[i]);
    }
}

TEST_F(SqlitePrefsTest, DeleteAllThenSaveEmptiesTheFileButKeepsLaterSets) {
    {
        auto prefs = Open();
        prefs->SetInt("old1", 1);
        prefs->SetInt("old2", 2);
        ASSERT_TRUE(prefs->Save());
    }
    {
        auto prefs = Open();
        EXPECT_EQ(prefs->Keys().size(), 2u);
        prefs->DeleteAll();
        // One save now carries a clearing, a set after it, and a key both set and deleted. The
        // clearing has to reach the file before the set, or "new" would be lost with the old rows.
        prefs->SetInt("new", 3);
        prefs->SetInt("gone", 4);
        prefs->DeleteKey("gone");
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_EQ(Open()->Keys(), std::vector<std::string>{"new"});
}

// Saves go through a write-ahead log beside the file; a store that closes folds it back, so the
// one file is the whole save again (a player copying it keeps everything).
TEST_F(SqlitePrefsTest, AClosedStoreLeavesItsWholeSaveInItsOneFile) {
    {
        auto prefs = Open();
        for (int i = 0; i < 3; ++i) {
            prefs->SetInt("level", i);
            ASSERT_TRUE(prefs->Save());
        }
        // This has to be checked while the store is open: SQLite removes the log when the last
        // connection closes cleanly.
        EXPECT_TRUE(std::filesystem::exists(file().string() + "-wal")) << "saves use the write-ahead log";
    }
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-shm"));
    // Only the main file is copied. Had the last commit stayed behind in the log, the copy would
    // answer an older level than 2.
    TempFolder copy;
    copy.Write(SqlitePrefs::FILE_NAME, folder.Read(SqlitePrefs::FILE_NAME));
    EXPECT_EQ(SqlitePrefs(copy.path()).GetInt("level"), 2);
}

TEST_F(SqlitePrefsTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    auto prefs = Open();
    prefs->SetString("key", "value");
    // Another connection holds the file's write lock: the save cannot begin.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The transaction takes the write lock at once, before any statement writes, and holds it
    // until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(prefs->HasPendingChanges());
    EXPECT_EQ(log.Count(LogKind::Error, "changes stay pending"), 1);
    // The rollback frees the lock and changes no rows. The second save below then has to succeed
    // with the changes it kept, as the key is not set again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasPendingChanges());
    // Closing the store first makes the next line read the value from the file.
    prefs.reset();
    EXPECT_EQ(Open()->GetString("key"), "value");
}

TEST_F(SqlitePrefsTest, ADamagedFileIsLoggedLeftAloneAndPlayedFromMemory) {
    // A database starts with SQLite's fixed header text. These bytes do not, so SQLite refuses the
    // file as soon as it reads it.
    const std::string garbage = "this is not a database\x01\x02\x03" + std::string(4000, '\xAB');
    folder.Write(SqlitePrefs::FILE_NAME, garbage);
    auto prefs = Open();
    EXPECT_FALSE(prefs->persistent());
    EXPECT_EQ(log.Count(LogKind::Error, "cannot read"), 1);
    prefs->SetInt("level", 3);
    EXPECT_EQ(prefs->GetInt("level"), 3);
    EXPECT_FALSE(prefs->Save());
    // The store is closed before the comparison, so a write made while closing would be caught
    // too.
    prefs.reset();
    EXPECT_EQ(folder.Read(SqlitePrefs::FILE_NAME), garbage) << "the player's file is never overwritten";
}

// A float row past float's range (a damaged or hand-edited file) is skipped like a wrong type,
// never narrowed by an undefined conversion; the rows beside it still read.
TEST_F(SqlitePrefsTest, AFloatRowPastFloatsRangeIsSkippedAsUnreadable) {
    {
        auto prefs = Open();
        prefs->SetFloat("speed", 1.5f);
        prefs->SetFloat("huge", 1.0f);
        ASSERT_TRUE(prefs->Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // 1e300 is an ordinary double for SQLite, but float ends near 3.4e38. Going through raw SQL
    // puts in a value that SetFloat could not even be given.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE entries SET value = 1e300 WHERE key = 'huge'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("huge"));
    EXPECT_EQ(prefs->GetFloat("speed"), 1.5f);
    EXPECT_EQ(log.Count(LogKind::Warning, "unreadable entry 'huge'"), 1);
}

// A row whose value is not of its type (a file changed outside the game) would be written over
// by the game's new value: it is kept as it stands under its backup key first.
TEST_F(SqlitePrefsTest, ARowOfTheWrongSqlTypeIsKeptByteForByteUnderItsBackupKey) {
    {
        auto prefs = Open();
        prefs->SetString("record", "sealed text");
        prefs->SetInt("count", 3);
        prefs->SetString("other", "kept");
        ASSERT_TRUE(prefs->Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Both rows end up with a type and a value that disagree, in two ways: "record" gets another
    // type number and a three-byte blob, while "count" keeps its type and gets a text as its
    // value.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE entries SET type = 1, value = x'00FF41' WHERE key = 'record';"
                           "UPDATE entries SET value = 'seven' WHERE key = 'count'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("record"));
        EXPECT_EQ(prefs->GetString("other"), "kept");
        EXPECT_EQ(log.Count(LogKind::Warning, "kept under 'record.backup'"), 1);
        // These sets reuse the keys of the unreadable rows. The save replaces those rows, so the
        // old contents survive only under the backup keys.
        prefs->SetString("record", "the game's defaults");
        prefs->SetInt("count", 0);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("record"), "the game's defaults");
    // The literal is in two pieces because "\xFFA" would be read as one long hex escape. The three
    // bytes are 00 FF 41, the same as the blob written above.
    EXPECT_EQ(prefs->GetString("record" + std::string(SqlitePrefs::BACKUP_SUFFIX)), std::string("\0\xFF" "A", 3));
    // The suffix is spelled out here, so changing the constant, and with it the key names in
    // players' files, fails this test.
    EXPECT_EQ(prefs->GetString("count.backup"), "seven");
}

// A store it may not write is read and played from memory; the file is never changed.
TEST_F(SqlitePrefsTest, AReadOnlyStoreReadsTheSaveAndWritesNothing) {
    {
        auto prefs = Open();
        prefs->SetInt("level", 5);
        ASSERT_TRUE(prefs->Save());
    }
    const std::string before = folder.Read(SqlitePrefs::FILE_NAME);
    SqlitePrefs prefs(folder.path(), SqlitePrefs::Access::ReadOnly);
    EXPECT_EQ(prefs.GetInt("level"), 5);
    EXPECT_FALSE(prefs.persistent());
    // The change is visible in memory only; Save reports false and problem() has a text to explain
    // why.
    prefs.SetInt("level", 6);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.problem().empty());
    EXPECT_EQ(folder.Read(SqlitePrefs::FILE_NAME), before);

    // Without a file to read, a read-only store is simply empty, whereas the default access would
    // create the file.
    TempFolder empty;
    SqlitePrefs none(empty.path(), SqlitePrefs::Access::ReadOnly);
    EXPECT_TRUE(none.Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(empty.path() / SqlitePrefs::FILE_NAME)) << "nothing is made";
}

TEST_F(SqlitePrefsTest, QuittingTheWorldCommitsItsStore) {
    {
        World game;
        game.SetPrefs(Open());
        game.prefs().SetInt("coins", 12);
        // Save is not called here, so the coins can reach the file only through the world's
        // shutdown.
        game.Quit();
    }
    // The inner world became the current one when it was made, so the fixture's world is put back
    // before more engine code runs.
    world.MakeCurrent();
    EXPECT_EQ(Open()->GetInt("coins"), 12);
}

TEST_F(SqlitePrefsTest, TheDeviceIdIsDrawnOnceAndKeptInTheStore) {
    std::string id;
    {
        World game;
        game.SetPrefs(Open());
        // The call takes no world and works on the current one, so the store must be set before
        // it; otherwise the id would not land in this file.
        id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
        game.Quit();
    }
    World next;
    next.random().SetSeedSource(12345);  // a fresh draw would differ
    next.SetPrefs(Open());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

// ---------------------------------------------------------------- the data folder

TEST(DataPaths, TheOptionThenXdgThenHomeDecideAndTheFolderIsMade) {
    TempFolder root;
    const std::string r = root.path().string();
    // One row per rule. An option wins and is used as given, without the application name, and a
    // trailing slash is dropped, since the path "trailing/" does not equal "trailing". A relative
    // XDG value is ignored in favour of home.
    struct Case {
        std::string option, xdg, home;
        std::filesystem::path expected;
    } cases[] = {
        {r + "/opt/deep", r + "/xdg", r + "/home", root.path() / "opt" / "deep"},
        {r + "/trailing/", "", "", root.path() / "trailing"},
        {"", r + "/xdg", r + "/home", root.path() / "xdg" / "tidewar"},
        {"", "relative/xdg", r + "/home", root.path() / "home" / ".local" / "share" / "tidewar"},
        {"", "", r + "/home", root.path() / "home" / ".local" / "share" / "tidewar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + "|" + c.xdg + "|" + c.home);
        EXPECT_EQ(DataPaths::Resolve("tidewar", c.option, c.xdg, c.home), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(DataPaths, NoFolderAtAllIsAnEmptyPathAndALogLine) {
    TempFolder root;
    World world;
    LogCapture log(world);
    EXPECT_TRUE(DataPaths::Resolve("tidewar", "", "", "").empty());
    auto blocked = root.Write("file", "x");  // a file where a folder should go
    // No folder can be made below a regular file, and with no other candidate the answer is empty
    // again. Each of the two failures logs one error.
    EXPECT_TRUE(DataPaths::Resolve("tidewar", (blocked / "sub").string(), "", "").empty());
    EXPECT_EQ(log.Count(LogKind::Error), 2);
}

// The executable's start and end: what it refuses, what it says when it cannot save, how it
// stops on a signal, one game per data folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "core/SecureStoreSettings.h"
#include "core/SecurityPrefs.h"
#include "engine/DataFolderLock.h"
#include "engine/LogFile.h"
#include "engine/SqlitePrefs.h"
#include "engine/WindowModule.h"
#include "engine/World.h"
#include "support/GameBinary.h"
#include "support/TempFolder.h"
#include "state/ConfigLoader.h"

using Drovik::ConfigLoader;
namespace fs = std::filesystem;

namespace {

struct Result {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally. Real exit
    // statuses run from 0 to 255, so the two cannot be confused.
    int code = -1;
    std::string out;  // standard output and error together
};

// Runs the game in the foreground through the shell and returns once it has ended. The environment
// text goes in front of the command, so it may be variable assignments, a wrapper such as setpriv,
// or a "cd ... &&". The arguments are pasted in as they are, so paths have to pass through Quoted
// first.
Result Game(const std::string& arguments, const std::string& environment = "") {
    Result result;
    const std::string command = environment + " " + GameCommand() + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    // pclose waits for the command and answers a wait status, not an exit code, hence the
    // unpacking on the next line.
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Appended piece by piece: a "'" + text + "'" chain trips a false overflow warning of GCC 12.
std::string Quoted(const fs::path& path) {
    // Single quotes keep the shell from splitting or expanding the path. The path itself must not
    // contain a single quote.
    std::string text(1, '\'');
    text.append(path.string());
    text.push_back('\'');
    return text;
}

// The fixed seed gives the runs the same random start. The path is quoted for the shell, so this
// text suits Game and not the separate arguments of SpawnGame.
std::string Headless(const fs::path& data, int seconds) {
    return "--headless --seconds " + std::to_string(seconds) + " --seed 1 --data-dir " + Quoted(data);
}

// A file that is missing or cannot be opened reads as an empty string. Tests that compare a file
// before and after a run therefore need to know that it was there at first.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Moves on by one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

/// The game started in the background on `data`, its standard output read line by line.
class Child {
public:
    // The arguments go over as a list, so the path is not quoted here. The long running time keeps
    // the game alive until a signal or a closed output ends it.
    explicit Child(const fs::path& data) {
        m_pid = SpawnGame({"--headless", "--seconds", "100000", "--data-dir", data.string(), "--seed", "3"}, m_out);
    }
    ~Child() {
        // Covers a test that leaves early on a failed assertion. The game is killed and waited
        // for, so it no longer runs on the data folder when the TempFolder declared before it is
        // destroyed.
        if (m_pid > 0 && !m_waited) {
            kill(m_pid, SIGKILL);
            Wait();
        }
        if (m_out >= 0) close(m_out);
    }
    /// Reads until the output holds `part`; false when the game ended first.
    bool ReadUntil(const std::string& part) {
        std::array<char, 256> buffer{};
        // Looks at what was already read before reading more, since one read may bring several
        // lines. There is no time limit: while the game runs on without printing the text, this
        // keeps waiting.
        while (printed.find(part) == std::string::npos) {
            const ssize_t n = read(m_out, buffer.data(), buffer.size());
            // Zero is the end of the pipe, reached when the game has closed its output; a read
            // error is treated the same way.
            if (n <= 0) return false;
            printed.append(buffer.data(), static_cast<size_t>(n));
        }
        return true;
    }
    /// Sends the signal and answers the exit status once the game ended, all it printed read.
    int Stop(int signal) {
        kill(m_pid, signal);
        // Waiting without reading could hang: a game that fills the pipe with its last lines would
        // block on writing and not come to its end. The text sought is one the game is not
        // expected to print, so the loop runs until the pipe closes.
        ReadUntil("\x04");  // to the end of the output
        return Wait();
    }
    /// Closes the game's standard output and answers its exit status once it ended.
    int CloseOutput() {
        close(m_out);
        // Marks the descriptor as closed, so that the destructor does not close the same number
        // again after it may have been given to another file.
        m_out = -1;
        return Wait();
    }

    /// The libraries and files the running game has mapped.
    std::string Maps() const { return Bytes("/proc/" + std::to_string(m_pid) + "/maps"); }

    std::string printed;

private:
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Once waited for, the process id may be reused by the system, so the destructor must not
        // send a signal to it any more.
        m_waited = true;
        // A process killed by a signal answers -1 here. A test that expects 128 + SIGTERM, which
        // is 128 + 15 = 143, thus demands that the game caught the signal and exited by itself
        // with that code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t m_pid = -1;
    int m_out = -1;
    bool m_waited = false;
};

/// The level a save is at, as a zero-second run reads it; 0 when it does not say.
int SavedLevel(const fs::path& save, const std::string& environment = "") {
    const Result read = Game("--headless --seconds 0 --data-dir " + Quoted(save), environment);
    const size_t at = read.out.find("the save is at level ");
    // The text searched for is 21 characters long, so the number starts at + 21, and stoi stops at
    // the first character that is not a digit: "the save is at level 3" gives 3.
    return at == std::string::npos ? 0 : std::stoi(read.out.substr(at + 21));
}

/// Runs the game as an ordinary user where folder modes bind it: the environment to start it
/// with, or nullopt when that cannot be done here.
std::optional<std::string> AsOrdinaryUser() {
    // An empty string means that no prefix is needed, because the tests already run as an ordinary
    // user. It is not the same as nullopt, on which the caller skips.
    if (geteuid() != 0) return std::string();
    if (std::system("command -v setpriv > /dev/null 2>&1") != 0) return std::nullopt;
    return std::string("setpriv --reuid=65534 --regid=65534 --clear-groups");
}

/// A copy of the shipped data folder whose tables a test may break.
class GameData {
public:
    GameData() { fs::copy(TIDEWAR_DATA_DIR, folder.path() / "data", fs::copy_options::recursive); }
    fs::path root() const { return folder.path() / "data"; }
    void Restore(const std::string& file) const {
        // Overwriting lets one call undo either kind of damage, a file that was changed or one
        // that was deleted.
        fs::copy_file(fs::path(TIDEWAR_DATA_DIR) / file, root() / file, fs::copy_options::overwrite_existing);
    }
    TempFolder folder;
};

}  // namespace

TEST(StartUp, ATableALevelNeedsThatDoesNotLoadRefusesToStartAndLeavesTheStoreAsItWas) {
    TempFolder save;
    // A proper run first, so that there is a real store whose bytes can be compared after each
    // refused start.
    ASSERT_EQ(Game(Headless(save.path(), 2)).code, 0);
    const fs::path store = save.path() / engine::SqlitePrefs::FILE_NAME;
    const std::string before = Bytes(store);
    ASSERT_FALSE(before.empty());

    GameData data;
    const std::string run = Headless(save.path(), 30) + " --game-data " + Quoted(data.root());
    // Cut in half (no longer JSON), deleted, or of the wrong kind.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> damages = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"deleted", [](const fs::path& f) { fs::remove(f); }},
        {"not an object", [](const fs::path& f) { std::ofstream(f) << "[1, 2]"; }},
    };
    // Nine tables with three kinds of damage make 27 runs. Each table is put back before the next
    // damage, so a refusal can be blamed on the one file that is broken at that moment.
    for (const char* table : {ConfigLoader::GAME, ConfigLoader::PREFABS, ConfigLoader::VFX, ConfigLoader::WAVES,
                              ConfigLoader::ENEMIES, ConfigLoader::STATS, ConfigLoader::MERGE_SHIPS,
                              ConfigLoader::PLAYER_SHIPS, ConfigLoader::LEVEL_SELECT})
        for (const auto& [how, damage] : damages) {
            damage(data.root() / table);
            const Result result = Game(run);
            EXPECT_EQ(result.code, 1) << table << " " << how << ":\n" << result.out;
            EXPECT_NE(result.out.find("cannot start: a table the game needs did not load"), std::string::npos)
                << table << " " << how;
            EXPECT_NE(result.out.find(std::string("\n  ") + table + ": "), std::string::npos)
                << "the loader's line naming the file: " << result.out;
            EXPECT_EQ(result.out.find(" won"), std::string::npos) << table << " " << how << ": it played";
            EXPECT_EQ(Bytes(store), before) << table << " " << how << ": the store changed";
            data.Restore(table);
        }

    // A table only a side feature reads falls back to its empty default and the game plays.
    fs::remove(data.root() / ConfigLoader::RESEARCH);
    // The same save and the same data folder as in the refused runs, so the missing side table is
    // the one difference left.
    const Result side = Game(Headless(save.path(), 2) + " --game-data " + Quoted(data.root()));
    EXPECT_EQ(side.code, 0) << side.out;
    EXPECT_NE(side.out.find("ran 2.0 game seconds"), std::string::npos) << side.out;
}

TEST(StartUp, ARunThatCannotSaveSaysSoAtTheStartAndInTheSummaryAndExitsNonZero) {
    struct Case {
        const char* name;
        // Breaks the save folder or the game data before the run; answers why the case cannot
        // run on this machine, or nothing.
        std::function<std::string(const fs::path& save, const GameData& data, std::string& environment)> prepare;
    };
    const std::vector<Case> cases = {
        {"damaged store file",
         [](const fs::path& save, const GameData&, std::string&) {
             // Plain letters in place of a database: the file lacks the header that SQLite expects
             // at its start.
             std::ofstream(save / engine::SqlitePrefs::FILE_NAME) << std::string(4096, 'x');
             return std::string();
         }},
        {"read-only data folder",
         [](const fs::path& save, const GameData& data, std::string& environment) {
             // Mode 0555: everyone may list and enter the folder and nobody may write to it, so no
             // file can be created in it.
             fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             if (geteuid() != 0) return std::string();
             // Folder modes do not bind the superuser: the game runs as an ordinary user then,
             // who must be able to reach the binary, the emulator, the data and the save folder.
             if (std::system("command -v setpriv > /dev/null 2>&1") != 0) return std::string("no setpriv");
             const std::string user = "setpriv --reuid=65534 --regid=65534 --clear-groups";
             // Asking for the help text is a cheap trial of whether the other user can start the
             // program at all. Without it, a failure to start would look like a failure of the
             // case.
             if (Game("--help", user).code != 0) return std::string("an ordinary user cannot start the game here");
             const std::string reach = user + " sh -c 'test -x " + save.string() + " && test -r " +
                                       (data.root() / "platform-services.json").string() + "' > /dev/null 2>&1";
             if (std::system(reach.c_str()) != 0)
                 return std::string("an ordinary user cannot reach the game data or the save folder here");
             environment = user;
             return std::string();
         }},
        {"broken secure-store settings",
         [](const fs::path&, const GameData& data, std::string&) {
             // The replacement is still well-formed JSON, so the settings fail on their content
             // and not on parsing.
             std::ofstream(data.root() / "secure-store.json") << R"({"salt": "00"})";
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        TempFolder save;
        GameData data;
        std::string environment;
        // The case may fill in the environment through its reference. It stays empty except when
        // the read-only case has to switch to another user.
        if (const std::string why = c.prepare(save.path(), data, environment); !why.empty()) {
            std::printf("skipped %s: %s\n", c.name, why.c_str());
            // Gives the owner write permission back, without which the files in the temporary
            // folder could not be deleted. The early exit needs this as much as the normal end of
            // the loop.
            fs::permissions(save.path(), fs::perms::owner_all, fs::perm_options::add);
            continue;
        }
        const Result result = Game(Headless(save.path(), 3) + " --game-data " + Quoted(data.root()), environment);
        EXPECT_EQ(result.code, 3) << c.name << ":\n" << result.out;
        EXPECT_EQ(Occurrences(result.out, "progress is not being saved: "), 2u) << c.name << ":\n" << result.out;
        const size_t first = result.out.find("progress is not being saved: ");
        // The text " won, " marks the summary line. If it were missing, the position would be npos
        // and the second comparison below would fail, as nothing lies beyond it.
        const size_t summary = result.out.find(" won, ");
        EXPECT_LT(first, summary) << c.name << ": said at the start";
        EXPECT_GT(result.out.rfind("progress is not being saved: "), summary) << c.name << ": and in the summary";
        fs::permissions(save.path(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(StartUp, InsideAConsentRegionAHeadlessRunSaysConsentIsNeededAndExitsFour) {
    TempFolder save;
    GameData data;
    const fs::path services = data.root() / "platform-services.json";
    std::string text = Bytes(services);
    const std::string outside = R"("region": "outside")";
    const size_t at = text.find(outside);
    // Guards the replacement: if the shipped file spelled this entry differently, the run would
    // stay outside the region and the test would examine the wrong case.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, outside.size(), R"("region": "inside")");
    std::ofstream(services, std::ios::binary | std::ios::trunc) << text;

    const Result result = Game(Headless(save.path(), 30) + " --game-data " + Quoted(data.root()));
    EXPECT_EQ(result.code, 4) << result.out;
    EXPECT_NE(result.out.find("consent is needed"), std::string::npos) << result.out;
}

// The console shows the game's own lines; the services' set-up lines go to the log file in the
// data folder, all of them, and to the console too with --verbose. The run before is kept.
TEST(StartUp, TheSetUpLinesGoToTheLogFileAndOnlyWithVerboseToTheConsole) {
    TempFolder save;
    const fs::path log = save.path() / engine::LogFile::FILE_NAME;
    const char* setUp[] = {"Enable ads units: ", "Applovin sdk key: ", "Applovin reward id: "};
    const Result quiet = Game(Headless(save.path(), 2));
    EXPECT_EQ(quiet.code, 0) << quiet.out;
    EXPECT_NE(quiet.out.find(" won, "), std::string::npos) << "the game's own lines: " << quiet.out;
    EXPECT_EQ(quiet.out.find("[warning]"), std::string::npos) << quiet.out;
    // Must be read before the second run starts, because that run moves this log to the previous
    // name and begins a new one.
    const std::string first = Bytes(log);
    for (const char* line : setUp) {
        EXPECT_EQ(quiet.out.find(line), std::string::npos) << line;
        EXPECT_NE(first.find(line), std::string::npos) << line << " in the log file";
    }

    const Result verbose = Game(Headless(save.path(), 2) + " --verbose");
    EXPECT_EQ(verbose.code, 0) << verbose.out;
    for (const char* line : setUp) EXPECT_NE(verbose.out.find(line), std::string::npos) << line;
    EXPECT_EQ(Bytes(save.path() / engine::LogFile::PREVIOUS_NAME), first) << "the run before, kept";
    EXPECT_NE(Game("--help").out.find("--verbose"), std::string::npos);
}

// A link in the log's place is never followed: the file it points at keeps its bytes, and the
// run plays on without a log file. So does a run whose folder takes no new file.
TEST(StartUp, ALinkInTheLogsPlaceIsNotFollowedAndTheRunGoesOn) {
    TempFolder save;
    TempFolder elsewhere;
    const fs::path target = elsewhere.path() / "precious.txt";
    std::ofstream(target) << "keep me";
    fs::create_symlink(target, save.path() / engine::LogFile::FILE_NAME);
    const Result result = Game(Headless(save.path(), 1));
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_NE(result.out.find("no log file: "), std::string::npos) << result.out;
    EXPECT_EQ(Bytes(target), "keep me");
    // The link itself has to survive as well: the run neither replaces it with a log of its own
    // nor removes it.
    EXPECT_TRUE(fs::is_symlink(save.path() / engine::LogFile::FILE_NAME));
}

TEST(StartUp, AMissingDataFolderIsMadeWithItsParentsAndTheRunSaysWhereItsSaveLives) {
    TempFolder root;
    const fs::path data = root.path() / "a" / "b" / "c";
    const Result result = Game(Headless(data, 1));
    EXPECT_EQ(result.code, 0) << result.out;
    // The line break at the end makes the printed path match as a whole, not as the beginning of a
    // longer one.
    EXPECT_NE(result.out.find("save: " + (data / engine::SqlitePrefs::FILE_NAME).string() + "\n"), std::string::npos)
        << result.out;
    EXPECT_TRUE(fs::exists(data / engine::SqlitePrefs::FILE_NAME));
    EXPECT_EQ(result.out.find("not being saved"), std::string::npos) << result.out;
}

TEST(StartUp, SigtermSavesTheLevelReachedAndASecondSignalIsNotNeeded) {
    TempFolder save;
    int won = 0;
    {
        Child game(save.path());
        // With level 2 won, the level to be saved is at least 3, so the check after the block
        // cannot be met by a fresh save.
        ASSERT_TRUE(game.ReadUntil("level 2 won")) << game.printed;
        EXPECT_EQ(game.Stop(SIGTERM), 128 + SIGTERM) << game.printed;
        // Searched from the end, because the summary is the last thing printed. "next level " is
        // 11 characters long, so the number starts at + 11.
        const size_t at = game.printed.rfind("next level ");
        ASSERT_NE(at, std::string::npos) << "the summary of a stopped run: " << game.printed;
        won = std::stoi(game.printed.substr(at + 11));
    }
    // The game plays on between the line that was read and the arrival of the signal, so the level
    // may be above 3. The summary's own number is what the save is compared with.
    ASSERT_GE(won, 3);
    // Zero seconds: only the level the save is at.
    const Result next = Game("--headless --seconds 0 --data-dir " + Quoted(save.path()));
    EXPECT_EQ(next.code, 0) << next.out;
    // The line break closes the number, so that level 3 is not found in "level 30".
    EXPECT_NE(next.out.find("the save is at level " + std::to_string(won) + "\n"), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("next level"), std::string::npos) << next.out;
}

TEST(StartUp, AHeadlessRunMapsNoDisplaySoundOrWindowLibrary) {
    TempFolder save;
    Child game(save.path());
    // Waits until a level has been played, so that a library loaded on first use would be mapped
    // by now.
    ASSERT_TRUE(game.ReadUntil("level 1 won")) << game.printed;
    const std::string maps = game.Maps();
    // Proves that the list was really read. An empty one would pass all the checks for absent
    // libraries below.
    ASSERT_NE(maps.find("libc.so"), std::string::npos) << maps;
    for (const char* library : {"libSDL2", "libX11", "libxcb", "libwayland", "libpulse", "libasound", "libfreetype",
                                engine::WindowModule::FILE_NAME})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped:\n" << maps;
    EXPECT_EQ(game.Stop(SIGTERM), 128 + SIGTERM) << game.printed;
}

TEST(StartUp, ASecondGameOnTheSameDataFolderRefusesToStartWhileTheFirstRuns) {
    TempFolder save;
    Child first(save.path());
    ASSERT_TRUE(first.ReadUntil("save: ")) << first.printed;
    ASSERT_TRUE(first.ReadUntil("\n"));
    // Started after the first game has named its save, so that the two are not racing for the
    // folder.
    const Result second = Game(Headless(save.path(), 1));
    EXPECT_EQ(second.code, 1) << second.out;
    EXPECT_NE(second.out.find("is in use by another game"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find(" won, "), std::string::npos) << "it did not play: " << second.out;
    EXPECT_EQ(first.Stop(SIGINT), 128 + SIGINT);
    // Once the first is gone the folder is free again.
    EXPECT_EQ(Game(Headless(save.path(), 1)).code, 0);
}

TEST(StartUp, TheScreenshotIsCheckedBeforeTheRunAndIgnoredWithoutAWindow) {
    TempFolder save;
    const fs::path missing = save.path() / "no-such-folder" / "shot.png";
    // A display is named, so a window would open: the bad name fails at once.
    const Result windowed = Game("--seconds 600 --data-dir " + Quoted(save.path()) + " --screenshot " + Quoted(missing),
                                "DISPLAY=:tidewar-test");
    EXPECT_EQ(windowed.code, 1) << windowed.out;
    EXPECT_NE(windowed.out.find("cannot start: --screenshot"), std::string::npos) << windowed.out;
    EXPECT_EQ(windowed.out.find("save: "), std::string::npos) << "refused before anything else: " << windowed.out;

    // Two ways to end up without a window: both display variables emptied, or --headless with the
    // environment left as it is.
    for (const std::string& environment : {std::string("DISPLAY= WAYLAND_DISPLAY="), std::string()}) {
        const std::string headless = environment.empty() ? " --headless" : "";
        const Result ignored = Game("--seconds 1 --data-dir " + Quoted(save.path()) + headless + " --screenshot " +
                                       Quoted(missing),
                                   environment);
        EXPECT_EQ(ignored.code, 0) << ignored.out;
        EXPECT_NE(ignored.out.find("--screenshot is ignored"), std::string::npos) << ignored.out;
    }
}

TEST(StartUp, AReadOnlyDataFolderStillReadsTheSaveAndPlaysOnFromMemory) {
    const std::optional<std::string> user = AsOrdinaryUser();
    if (!user) GTEST_SKIP() << "no way to run as an ordinary user";
    TempFolder save;
    ASSERT_EQ(Game(Headless(save.path(), 60)).code, 0);
    const int level = SavedLevel(save.path());
    // A fresh game is at level 1 as well, so a save at that level could not show whether the game
    // had read it or started anew.
    ASSERT_GE(level, 2) << "a save past the first level";
    const fs::path store = save.path() / engine::SqlitePrefs::FILE_NAME;
    const std::string before = Bytes(store);
    fs::permissions(save.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EQ(SavedLevel(save.path(), *user), level) << "the save was hidden";
    const Result run = Game(Headless(save.path(), 3), *user);
    EXPECT_EQ(run.code, 3) << run.out;
    // Three seconds do not suffice to win a level, so the summary has to name the level that came
    // from the read-only save. A game that hid the save would name level 1 here.
    EXPECT_NE(run.out.find("next level " + std::to_string(level) + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("progress is not being saved: "), std::string::npos) << run.out;
    fs::permissions(save.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Bytes(store), before);
}

TEST(StartUp, ALockThatIsALinkOrNotAPlainFileRefusesToStartAndNothingIsWrittenThroughIt) {
    TempFolder outside;
    const fs::path precious = outside.Write("precious.txt", "the player's own file");
    // Each entry puts something else in the lock's place. The hard link is the least visible one:
    // it looks like a plain file and differs by its link count, while writing to it would change
    // the other file.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> locks = {
        {"a link to another file", [&](const fs::path& lock) { fs::create_symlink(precious, lock); }},
        {"a link to nowhere", [&](const fs::path& lock) { fs::create_symlink(outside.path() / "none", lock); }},
        {"a second name of another file", [&](const fs::path& lock) { fs::create_hard_link(precious, lock); }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a pipe", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
    };
    for (const auto& [what, make] : locks) {
        TempFolder save;
        make(save.path() / engine::DataFolderLock::FILE_NAME);
        const Result result = Game(Headless(save.path(), 2));
        EXPECT_EQ(result.code, 1) << what << ":\n" << result.out;
        EXPECT_NE(result.out.find("cannot start: the lock"), std::string::npos) << what << ":\n" << result.out;
        EXPECT_EQ(result.out.find(" won, "), std::string::npos) << what << ": it played";
        EXPECT_FALSE(fs::exists(save.path() / engine::SqlitePrefs::FILE_NAME)) << what;
        EXPECT_EQ(Bytes(precious), "the player's own file") << what;
        // Opening a dangling link for creation makes the file it points at, so the target's
        // absence shows that the link was not opened that way.
        EXPECT_FALSE(fs::exists(outside.path() / "none")) << what;
    }
}

TEST(StartUp, ANeededTableThatFailsACheckALevelMisplaysOnRefusesNamingFileRowAndMember) {
    TempFolder save;
    GameData data;
    // The ordered JSON type keeps the members in the order of the file, so apart from its layout
    // the table differs from the shipped one by the single change made.
    auto edit = [&data](const char* table, const std::function<void(nlohmann::ordered_json&)>& change) {
        nlohmann::ordered_json tree = nlohmann::ordered_json::parse(Bytes(data.root() / table));
        change(tree);
        std::ofstream(data.root() / table, std::ios::trunc) << tree.dump(1);
    };
    struct Case {
        const char* table;
        std::function<void(nlohmann::ordered_json&)> change;
        const char* named;  // "file: row.member", as the refusal names it
    };
    const std::vector<Case> cases = {
        {ConfigLoader::WAVES, [](auto& t) { t["waveData"][0]["enemyCount"] = 0; }, "waveData[0].enemyCount: 0"},
        {ConfigLoader::WAVES, [](auto& t) { t["waveData"][4]["enemyCount"] = -3; }, "waveData[4].enemyCount: -3"},
        {ConfigLoader::WAVES, [](auto& t) { t["waveData"][2]["enemyId"] = 9999; }, "waveData[2].enemyId: 9999"},
        {ConfigLoader::WAVES, [](auto& t) { t["waveData"] = nlohmann::ordered_json::array(); }, "waveData: no rows"},
        {ConfigLoader::WAVES, [](auto& t) { t["waveData"][1]["bossHp"] = "lots"; }, "waveData[1].bossHp: \"lots\""},
        {ConfigLoader::MERGE_SHIPS, [](auto& t) { t["Data"][1]["level"] = 7; }, "Data[1].level: 7 breaks the run"},
    };
    const std::string run = Headless(save.path(), 5) + " --game-data " + Quoted(data.root());
    for (const Case& c : cases) {
        edit(c.table, c.change);
        const Result result = Game(run);
        EXPECT_EQ(result.code, 1) << c.named << ":\n" << result.out;
        EXPECT_NE(result.out.find("cannot start: a table the game needs fails its checks"), std::string::npos)
            << c.named << ":\n" << result.out;
        // The refusal has to put file, row and member on one line. Rows count from 0: the first
        // case must give the waves file followed by "waveData[0].enemyCount: 0".
        EXPECT_NE(result.out.find(std::string("\n  ") + c.table + ": " + c.named), std::string::npos)
            << c.named << ":\n" << result.out;
        EXPECT_EQ(result.out.find(" won, "), std::string::npos) << c.named << ": it played";
        // Without this the earlier damage would still be in place, and the next refusal could name
        // the wrong table.
        data.Restore(c.table);
    }
    // A finding the game plays around is a log line.
    edit(ConfigLoader::MERGE_SHIPS, [](auto& t) { t["shootInfoDefault"] = nullptr; });
    const Result cosmetic = Game(run);
    EXPECT_EQ(cosmetic.code, 0) << cosmetic.out;
    EXPECT_NE(cosmetic.out.find("shootInfoDefault: null; using a default shot record"), std::string::npos)
        << cosmetic.out;
    EXPECT_NE(cosmetic.out.find("ran 5.0 game seconds"), std::string::npos) << cosmetic.out;
}

TEST(StartUp, AMissingNeededTableIsOneLinePerFileThenTheRefusal) {
    TempFolder save;
    GameData data;
    fs::remove(data.root() / ConfigLoader::ENEMIES);
    const Result result = Game(Headless(save.path(), 5) + " --game-data " + Quoted(data.root()));
    EXPECT_EQ(result.code, 1) << result.out;
    // The console keeps at most the loader's line; the full log has it once.
    EXPECT_LE(Occurrences(result.out, "[error] "), 1u) << result.out;
    // The log file is counted apart from the console, because it holds the full record: exactly
    // one error line for the one missing file.
    EXPECT_EQ(Occurrences(Bytes(save.path() / "tidewar.log"), "[error] "), 1u) << Bytes(save.path() / "tidewar.log");
    EXPECT_EQ(Occurrences(result.out, "\n  config/"), 1u) << "the refusal names the one file: " << result.out;
}

TEST(StartUp, AResealedHostileSaveNeitherHangsNorFreezesAndPlaysFromValuesInRange) {
    const auto settings = _DrovikModules::SecureStoreSettings::Load(TIDEWAR_DATA_DIR "/secure-store.json");
    ASSERT_TRUE(settings);
    // A large speed, one far beyond what a float can hold, zero and a negative one. All four are
    // valid JSON numbers, so they get past the parser and have to be dealt with as values.
    for (const char* speed : {"1e10", "1e300", "0", "-1"}) {
        TempFolder save;
        {
            engine::World world;  // the store logs through a world
            engine::SqlitePrefs store(save.path());
            // Sealed with the shipped settings, which the game also loads, so the values arrive as
            // an intact save and are not turned away for a bad seal.
            _DrovikModules::SecurityPrefs sealed(store, settings);
            sealed.SetString("TIME_SECRET", std::string(R"({"gameCurrentSpeed": )") + speed + "}");
            sealed.SetString("PlayerData", R"({"level": -5, "gold": "-100", "session": -2, "questId": -7})");
            // Writes the store to disk. The block then closes store and world before the game
            // opens the same folder.
            ASSERT_TRUE(store.Save());
        }
        const Result result = Game(Headless(save.path(), 60));
        EXPECT_EQ(result.code, 0) << speed << ":\n" << result.out;
        // A minute at a speed within range wins the first level from a fresh start, the first two
        // at the fastest (the enemies come in from the top of the battle view, which keeps the
        // HUD's room below the board).
        const bool paced = result.out.find("1 won, 0 lost; next level 2") != std::string::npos ||
                           result.out.find("2 won, 0 lost; next level 3") != std::string::npos;
        EXPECT_TRUE(paced) << speed << ":\n" << result.out;
        EXPECT_NE(result.out.find("ran 60.0 game seconds"), std::string::npos) << speed << ":\n" << result.out;
    }
}

TEST(StartUp, ZeroSecondsOnlyReadsTheSaveAndAFreshSaveIsAtItsFirstQuest) {
    TempFolder save;
    const Result fresh = Game("--headless --seconds 0 --data-dir " + Quoted(save.path()));
    EXPECT_EQ(fresh.code, 0) << fresh.out;
    // The quest line has to follow directly on the level line, which pins down both the order and
    // the first quest.
    EXPECT_NE(fresh.out.find("the save is at level 1\nquest 1 ("), std::string::npos) << fresh.out;
    EXPECT_FALSE(fs::exists(save.path() / engine::SqlitePrefs::FILE_NAME)) << "nothing was written";

    ASSERT_EQ(Game(Headless(save.path(), 2)).code, 0);
    const fs::path store = save.path() / engine::SqlitePrefs::FILE_NAME;
    // Taken after a real run, so the second zero-second run has an existing store that it could
    // have altered.
    const std::string before = Bytes(store);
    const Result read = Game("--headless --seconds 0 --data-dir " + Quoted(save.path()));
    EXPECT_EQ(read.code, 0) << read.out;
    EXPECT_EQ(read.out.find("not being saved"), std::string::npos) << read.out;
    EXPECT_EQ(Bytes(store), before);
}

TEST(StartUp, AnOptionWhereAValueBelongsIsACommandLineErrorAndMakesNoFolder) {
    TempFolder root;
    // Runs the game inside the empty temporary folder. Had "--headless" been taken as the value of
    // --data-dir, a folder of that name would appear there, and the last check would find it.
    const std::string command = "cd " + Quoted(root.path()) + " && ";
    const Result result = Game("--data-dir --headless --seconds 1", command);
    EXPECT_EQ(result.code, 2) << result.out;
    EXPECT_NE(result.out.find("--data-dir needs a value"), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(root.path() / "--headless"));
}

TEST(StartUp, SighupAndAClosedOutputSaveAsSigtermDoes) {
    {
        TempFolder save;
        Child game(save.path());
        ASSERT_TRUE(game.ReadUntil("level 2 won")) << game.printed;
        EXPECT_EQ(game.Stop(SIGHUP), 128 + SIGHUP) << game.printed;
        // Read after the game has ended, since a second game is refused while the first still
        // holds the folder.
        EXPECT_GE(SavedLevel(save.path()), 3) << game.printed;
    }
    TempFolder save;
    Child game(save.path());
    ASSERT_TRUE(game.ReadUntil("level 2 won")) << game.printed;
    // The next line the game prints meets a closed pipe: the run ends and saves.
    EXPECT_EQ(game.CloseOutput(), 128 + SIGPIPE);
    EXPECT_GE(SavedLevel(save.path()), 3);
}

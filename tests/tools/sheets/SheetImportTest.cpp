/*
 * Exercises the import of spreadsheets into the game's JSON tables. An import test writes a table
 * into a temporary folder, serves a small sheet or a failure from a loopback server, runs the
 * import against that address and reads the file back, in several cases through the game's own
 * ConfigLoader as well. Some tables are filled by matching header names to members, others by the
 * position of cells. A failed run has to leave the file exactly as it was and keep the answer out
 * of the log. The last tests call the address check, the cell conversion, the change count and the
 * table writer directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/ConfigLoader.h"
#include "state/LevelSelectConfig.h"
#include "state/MergeShipConfig.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "tools/sheets/GoogleSheetUtility.h"
#include "tools/sheets/SheetDownload.h"
#include "tools/sheets/SheetTables.h"
#include "tools/sheets/SheetsCommand.h"
#include "tools/sheets/TableText.h"

using namespace Drovik;
using Tree = nlohmann::ordered_json;

namespace {

constexpr const char* TOKEN = "qwertyuiop1234";
// Must stay equal to the docURL inside LEVEL_SELECT: the first command test gives no --sheet and
// expects this address in the request.
constexpr const char* SHEET = "https://docs.example/spreadsheets/d/abc/edit#gid=5";

const std::string LEVEL_SELECT = R"({
  "datas": [
    {"level": 1, "count": 10}
  ],
  "data": [
    {"type": 0, "amount": 2, "icon": "atk"}
  ],
  "docURL": "https://docs.example/spreadsheets/d/abc/edit#gid=5"
}
)";

// Data comes first, so it is the list that an empty list name selects. The members after it are
// there to show that an import leaves them alone.
const std::string MERGE_SHIPS = R"({
  "Data": [
    {"level": 1, "fileName": "merge_ship_1", "ownedEffect": "1", "atkModifier": "10", "baseAtk": "5", "baseAtkSpeed": 80.0}
  ],
  "DataCost": [],
  "DataFleetGem": [],
  "docURL": "",
  "docURL1": "",
  "shootInfoDefault": {"typeBullet": "normal", "angleShoot": 0.0}
}
)";

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers in place of the process environment, so a test does not depend on the machine's own
// variables. An empty argument counts as a variable that is not set.
SheetsCommand::Environment Env(std::string token, std::string host = "") {
    return [token, host](const std::string& name) -> std::optional<std::string> {
        if (name == SheetsCommand::TOKEN_VARIABLE && !token.empty()) return token;
        if (name == SheetsCommand::HOST_VARIABLE && !host.empty()) return host;
        return std::nullopt;
    };
}

struct SheetFixture : ::testing::Test {
    engine::World world;
    LogCapture log{world};
    TempFolder data;

    // The part has to lie within one captured line; the kind of the line does not matter.
    bool Logged(const std::string& part) const {
        for (const auto& line : log.lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(SheetFixture, TheCommandFillsTheNamedListFromTheSheetServedOnLoopback) {
    const auto file = data.Write(ConfigLoader::LEVEL_SELECT, LEVEL_SELECT);
    // "Type (stat)" fills type and "Icon" fills icon, while notes matches no member and is passed
    // over. The row of blanks adds nothing, and the last row, two cells short, gets an empty icon.
    // The js delimiter is needed because the sheet itself contains a bracket followed by a quote,
    // which would end a plain raw string.
    LoopbackServer server(200, R"js([["Type (stat)", "amount", "Icon", "notes"],
                                   ["critrate", "5", "icon_a", "kept out"],
                                   [" ", "", "  ", "a row of blanks"],
                                   ["HpRecover", "50"]])js");
    const int code = SheetsCommand::Run({"level-select", "--list", "data", "--host", server.url()}, Env(TOKEN),
                                        data.path());
    ASSERT_EQ(code, 0);

    // The request: the service's path, JSON, and the three members in order.
    const std::string request = server.request();
    // rfind with position 0 matches only at the very start, so this is a test for the request
    // line.
    EXPECT_EQ(request.rfind("POST /google-sheets-middleman-2 HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(request.find(std::string(R"({"token":")") + TOKEN + R"(","sheetUrl":")" + SHEET +
                           R"(","format":"jsonarray"})"),
              std::string::npos)
        << "the sheet address defaults to the table's docURL";

    const Tree table = Tree::parse(Read(file));
    // The names are stored as their numbers, critrate as 2 and HpRecover as 5, and upper or lower
    // case makes no difference. Tree keeps members in order, so their order is compared too.
    EXPECT_EQ(table["data"], Tree::parse(R"([{"type": 2, "amount": 5, "icon": "icon_a"},
                                             {"type": 5, "amount": 50, "icon": ""}])"));
    EXPECT_EQ(table["datas"], Tree::parse(LEVEL_SELECT)["datas"]) << "the other list is kept";
    // Loading through the game's own reader shows that the written file is a usable table and not
    // merely valid JSON.
    ConfigLoader loader(ConfigLoader::FromFolder(data.path()));
    auto loaded = loader.LoadTable<LevelSelectConfig>(ConfigLoader::LEVEL_SELECT);
    EXPECT_TRUE(loader.errors().empty());
    ASSERT_EQ(loaded->data.size(), 2u);
    EXPECT_EQ(loaded->data[1].type, StatType::HpRecover);

    // One row became two: the first was edited and the second added, which makes 2.
    EXPECT_TRUE(Logged("level-select Change Count: 2"));
    EXPECT_FALSE(Logged(TOKEN)) << "the token is never logged";
    EXPECT_FALSE(Logged("icon_a")) << "nor the answer";
}

TEST_F(SheetFixture, TheFirstListIsFilledAndStoredBeforeTheCallbackRuns) {
    const auto file = data.Write(ConfigLoader::MERGE_SHIPS, MERGE_SHIPS);
    LoopbackServer server(200, R"js([["Level", "File Name", "Base Atk (text)", "baseatkspeed", "Owned Effect"],
                                   ["1", "merge_ship_1", "5", "0,85", "2.5A"],
                                   ["2", "merge_ship_2", "12B", "1.5", ""]])js");
    SheetService service{server.url(), TOKEN};
    std::string seenByCallback;
    // The empty list name picks the table's first list. The callback reads the file while the
    // import is still running, so equal texts below mean that nothing was written after it.
    const bool written = GoogleSheetUtility::ParseGoogleDocToConfigAsset(
        service, data.path(), *SheetTables::Find("merge-ships"), SHEET, "",
        [&](bool done) { seenByCallback = done ? Read(file) : ""; });
    ASSERT_TRUE(written);
    const std::string text = Read(file);
    EXPECT_EQ(seenByCallback, text) << "the table was written before the callback";
    // A comma or a point as the separator, and single-precision values written as such.
    EXPECT_NE(text.find(R"({"level": 1, "fileName": "merge_ship_1", "ownedEffect": "2.5A", "atkModifier": "0", )"
                        R"("baseAtk": "5", "baseAtkSpeed": 0.85},)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("ownedEffect": "", "atkModifier": "0", "baseAtk": "12B", "baseAtkSpeed": 1.5})"),
              std::string::npos);
    EXPECT_NE(text.find("  \"shootInfoDefault\": {\"typeBullet\": \"normal\", \"angleShoot\": 0.0}\n}\n"),
              std::string::npos)
        << "the rest of the table is kept";
}

TEST_F(SheetFixture, AFailedDownloadOrParseLeavesTheTableAsItWas) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        const char* logged;
    };
    // The marker text is in the first three bodies, where an error message might be tempted to
    // quote the answer. Rows are counted from the header as row 1, so "12x" is reported in row 2.
    // 99999999999 is a whole number but exceeds the 2147483647 of a 32-bit int, and is turned down
    // before the file is touched.
    const Case cases[] = {
        {"a server error", 500, "SECRET-BODY", "Error downloading: HTTP 500"},
        {"an answer that is not JSON", 200, "<html>SECRET-BODY</html>", "not a JSON array"},
        {"rows that are not lists of cells", 200, R"([{"SECRET-BODY": 1}])", "not a JSON array"},
        {"no header row", 200, "[]", "no header row"},
        {"a cell that is no number", 200, R"([["type", "amount"], ["Atk", "12x"]])", "row 2, amount"},
        {"a name of no member", 200, R"([["type", "amount"], ["Speed", "1"]])", "names no member"},
        {"a number too large for its member", 200, R"([["amount"], ["99999999999"]])", "would not read back"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check on this one.
        log.lines.clear();
        const auto file = data.Write(ConfigLoader::LEVEL_SELECT, LEVEL_SELECT);
        LoopbackServer server(c.status, c.body);
        bool called = false;
        SheetService service{server.url(), TOKEN};
        EXPECT_FALSE(GoogleSheetUtility::ParseGoogleDocToConfigAsset(service, data.path(),
                                                                      *SheetTables::Find("level-select"), SHEET,
                                                                      "data", [&](bool) { called = true; }))
            << c.what;
        EXPECT_FALSE(called) << c.what;
        EXPECT_EQ(Read(file), LEVEL_SELECT) << c.what;
        // No half-written .part file may stay beside the table.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part")) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_FALSE(Logged("SECRET-BODY")) << c.what << ": the answer is never logged";
    }
}

TEST_F(SheetFixture, TheCommandRefusesWhatItMustNotSend) {
    data.Write(ConfigLoader::LEVEL_SELECT, LEVEL_SELECT);
    struct Case {
        std::vector<std::string> args;
        std::string token;
        std::string logged;
    };
    const Case cases[] = {
        {{"level-select", "--host", "https://sheets.example"}, "", "TIDEWAR_SHEETS_TOKEN"},
        {{"level-select"}, TOKEN, "--host or TIDEWAR_SHEETS_HOST"},
        {{"level-select", "--host", "http://sheets.example"}, TOKEN, "only https"},
        {{"level-select", "--host", "http://127.0.0.1.sheets.example"}, TOKEN, "only https"},
        {{"armoury", "--host", "https://sheets.example"}, TOKEN, "no table armoury"},
        {{"level-select", "--host"}, TOKEN, "usage:"},
        {{"gear", "--list", "weapons", "--host", "https://sheets.example"}, TOKEN, "give no --list"},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        // 2 means that the command was refused; an import that was started and failed returns 1.
        EXPECT_EQ(SheetsCommand::Run(c.args, Env(c.token), data.path()), 2) << c.logged;
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
    // The file was written once before the loop, so one comparison covers all the cases.
    EXPECT_EQ(Read(data.path() / ConfigLoader::LEVEL_SELECT), LEVEL_SELECT);
}

// ---------------------------------------------------------------- tables read by position

// The command run on `table` against a sheet served on loopback, over the shipped table's file.
struct LaidOutImport {
    SheetFixture& fixture;
    std::filesystem::path file;
    // Declared after file because members are initialised in this order, and the text is read from
    // the copy that file's initialiser has just written.
    std::string before;

    LaidOutImport(SheetFixture& f, const char* tableFile)
        : fixture(f),
          file(f.data.Write(tableFile, Read(std::filesystem::path(TIDEWAR_DATA_DIR) / tableFile))),
          before(Read(file)) {}

    // The server lives only for this call, and the log is cleared so that later checks see this
    // run alone. The sheet's address is given outright, so the table's docURL plays no part.
    int Run(const char* table, int status, const std::string& sheet) {
        fixture.log.lines.clear();
        LoopbackServer server(status, sheet);
        return SheetsCommand::Run({table, "--sheet", SHEET, "--host", server.url()}, Env(TOKEN), fixture.data.path());
    }
    Tree Written() const { return Tree::parse(Read(file)); }
    // Returned by value, since the tree parsed here is gone once the function returns.
    Tree Before(const char* member) const { return Tree::parse(before)[member]; }
};

TEST_F(SheetFixture, TheGearSheetFillsWeaponsAndArmoursByTheirBlocksAndColumns) {
    LaidOutImport import(*this, ConfigLoader::GEAR);
    // Two grade blocks: Common at C, Rare at F. Right of its block an odd column is a weapon;
    // an armour's equipped effect is the column left of it.
    const std::string sheet = R"js([
        ["grade", "", "Common", "", "", "rare", "", "", ""],
        ["", "", "Owned Effect", "", "", "Owned Effect", "", "", ""],
        ["name", "", "", "Deck Gun", "Iron Plate", "", "Long Gun", "Steel Plate", "Rail Gun"],
        ["cost", "level", "notes"],
        ["", "1", "2%", "6", "7", "3", "9", "10", "11"],
        ["1", "2", " 2 ", "8", "9", "4", "12", "13", "14"],
        ["", "", "a row of notes"]
    ])js";
    // Column A is the merge cost, with a blank read as 0, and B the level; the last row has no
    // level and is skipped. Deck Gun in D, one right of its block at C, is a weapon with 2% from C
    // and 6 from D. Iron Plate in E is an armour: it takes 6 from D, and the 7 in its own column
    // is not used.
    ASSERT_EQ(import.Run("gear", 200, sheet), 0);
    const Tree table = import.Written();
    EXPECT_EQ(table["weapons"], Tree::parse(R"([
        {"id": 0, "grade": 0, "name": "Deck Gun", "levels": [
            {"level": 1, "mergeCost": 0, "ownedEffect": "2%", "equippedEffect": "6"},
            {"level": 2, "mergeCost": 1, "ownedEffect": "2", "equippedEffect": "8"}]},
        {"id": 1, "grade": 2, "name": "Long Gun", "levels": [
            {"level": 1, "mergeCost": 0, "ownedEffect": "3", "equippedEffect": "9"},
            {"level": 2, "mergeCost": 1, "ownedEffect": "4", "equippedEffect": "12"}]},
        {"id": 2, "grade": 2, "name": "Rail Gun", "levels": [
            {"level": 1, "mergeCost": 0, "ownedEffect": "3", "equippedEffect": "11"},
            {"level": 2, "mergeCost": 1, "ownedEffect": "4", "equippedEffect": "14"}]}])"));
    // Ids count separately for weapons and armours and run on across grade blocks, so Long Gun and
    // Steel Plate are both 1. "rare" in lower case still gives grade 2.
    EXPECT_EQ(table["armors"], Tree::parse(R"([
        {"id": 0, "grade": 0, "name": "Iron Plate", "levels": [
            {"level": 1, "mergeCost": 0, "ownedEffect": "2%", "equippedEffect": "6"},
            {"level": 2, "mergeCost": 1, "ownedEffect": "2", "equippedEffect": "8"}]},
        {"id": 1, "grade": 2, "name": "Steel Plate", "levels": [
            {"level": 1, "mergeCost": 0, "ownedEffect": "3", "equippedEffect": "9"},
            {"level": 2, "mergeCost": 1, "ownedEffect": "4", "equippedEffect": "12"}]}])"));
    EXPECT_EQ(table["listSpriteWeapon"], import.Before("listSpriteWeapon")) << "the rest of the table is kept";
    EXPECT_EQ(table["gearTypeDatas"], import.Before("gearTypeDatas"));
    ConfigLoader loader(ConfigLoader::FromFolder(data.path()));
    auto loaded = loader.LoadTable<GearConfig>(ConfigLoader::GEAR);
    EXPECT_TRUE(loader.errors().empty());
    // Id 1 at level 2 is Steel Plate, whose 12 comes from the column to its left.
    EXPECT_EQ(loaded->GetArmorDataByLevel(1, 2)->GetEquippedEffect(), BigInteger(12));
    EXPECT_TRUE(Logged("gear Change Count: "));
}

TEST_F(SheetFixture, TheAircraftSheetFillsTheCatalogueKeepsTheTagsAndDropsThousandsCommas) {
    LaidOutImport import(*this, ConfigLoader::AIRCRAFT);
    // Blocks at C (Common, named one column right) and F (Epic).
    const std::string sheet = R"js([
        ["", "", "", "Common", "", "", "Epic"],
        ["", "", "", "Scout Biplane", "Torpedo Bomber", "", "Heavy Bomber"],
        ["notes"],
        ["speed", "", "", "1,2", "0.8", "", "2"],
        ["", "", "Owned Effect", "", "", "Owned Effect", ""],
        ["0", "1", "2", "10%", "%12%", "5", "1,250"],
        ["1", "2", "3", "11", "13", "6", "1,300%"]
    ])js";
    // A comma means different things by row: in the speeds "1,2" is 1.2, while in the level rows
    // "1,250" is 1250. Percent signs are dropped on either side, so "%12%" gives 12. Unlike an
    // armour, each aircraft takes the factor from its own column.
    ASSERT_EQ(import.Run("aircraft", 200, sheet), 0);
    const Tree aircraft = import.Written()["aircrafts"];
    const Tree before = import.Before("aircrafts");
    // Stops here on a wrong count, so the loop never indexes past the end.
    ASSERT_EQ(aircraft.size(), 3u);
    struct Expected {
        const char* name;
        int grade;
        float atkSpeed;
        const char* levels;
    };
    const Expected expected[] = {
        {"Scout Biplane", 0, 1.2f, R"([{"level": 1, "mergeCost": 0, "ownedEffect": "2", "correctionFactor": "10"},
                                       {"level": 2, "mergeCost": 1, "ownedEffect": "3", "correctionFactor": "11"}])"},
        {"Torpedo Bomber", 0, 0.8f, R"([{"level": 1, "mergeCost": 0, "ownedEffect": "2", "correctionFactor": "12"},
                                        {"level": 2, "mergeCost": 1, "ownedEffect": "3", "correctionFactor": "13"}])"},
        {"Heavy Bomber", 3, 2.0f, R"([{"level": 1, "mergeCost": 0, "ownedEffect": "5", "correctionFactor": "1250"},
                                      {"level": 2, "mergeCost": 1, "ownedEffect": "6", "correctionFactor": "1300"}])"},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(aircraft[i]["id"], i);
        EXPECT_EQ(aircraft[i]["name"], expected[i].name);
        EXPECT_EQ(aircraft[i]["grade"], expected[i].grade);
        // Compared as float: 1.2f widened to double differs from the 1.2 parsed from the file.
        EXPECT_EQ(aircraft[i]["atkSpeed"].get<float>(), expected[i].atkSpeed);
        EXPECT_EQ(aircraft[i]["levels"], Tree::parse(expected[i].levels));
        EXPECT_EQ(aircraft[i]["tags"], before[i]["tags"]) << "the sheet holds no tags";
    }
    EXPECT_EQ(import.Written()["unlockData"], import.Before("unlockData"));
    ConfigLoader loader(ConfigLoader::FromFolder(data.path()));
    auto loaded = loader.LoadTable<AircraftConfig>(ConfigLoader::AIRCRAFT);
    EXPECT_TRUE(loader.errors().empty());
    EXPECT_EQ(loaded->GetAircraftDataByLevel(2, 1)->GetCorrectionFactor(), BigInteger(1250));
}

TEST_F(SheetFixture, TheSummonSheetMakesAnOddsRowPerColumnAndKeepsEachLevelsExperience) {
    LaidOutImport import(*this, ConfigLoader::SHOP_SUMMON);
    // The last row (the column's total) is not a weight.
    const std::string sheet = R"js([
        ["", "Level 1", " level  2 ", "", "Lv 11"],
        ["Common", "70%", "60", "", "50"],
        ["Uncommon", "30%", "30,5", "", "30"],
        ["Rare", "", "9.5", "", "20"],
        ["Total", "100", "100", "", "x"]
    ])js";
    // The level is the number in the column's label, so "Lv 11" gives 11, and the unlabelled
    // column is skipped. Weights accept a percent sign or a decimal comma, 70% as 70 and "30,5" as
    // 30.5, and a blank counts as 0. The "x" in the last row would fail as a number, so it also
    // proves that the row is not read.
    ASSERT_EQ(import.Run("shop-summon", 200, sheet), 0);
    const Tree before = import.Before("rarityRateDatas");
    // The expected text borrows the experience of the first two shipped rows by position, which is
    // right only while the second of them is level 2.
    ASSERT_EQ(before[1]["level"], 2);
    EXPECT_EQ(import.Written()["rarityRateDatas"],
              Tree::parse(R"([{"level": 1, "exp": )" + before[0]["exp"].dump() + R"(, "rate": [70.0, 30.0, 0.0]},
                              {"level": 2, "exp": )" + before[1]["exp"].dump() + R"(, "rate": [60.0, 30.5, 9.5]},
                              {"level": 11, "exp": 0, "rate": [50.0, 30.0, 20.0]}])"))
        << "a new level starts at 0 experience";
    EXPECT_EQ(import.Written()["rarityData"], import.Before("rarityData"));
}

TEST_F(SheetFixture, TheBlessingSheetFillsTheThreeListsFromTheFifthRow) {
    LaidOutImport import(*this, ConfigLoader::BLESSINGS);
    const std::string sheet = R"js([
        ["Reinforcements"], ["level", "funding", "", "ammo", "", "reload"], [], ["", "%", "", "%", "", "%"],
        ["1", "20%", "kept out", "10", "", "5"],
        ["2", "22", "", " 12% ", "", "6"],
        ["", "a row of notes"]
    ])js";
    // Four heading rows come first. After them A holds the level and B, D and F the three lists,
    // with the columns between ignored. "20%" and " 12% " become 20 and 12, and the row without a
    // level is skipped.
    ASSERT_EQ(import.Run("blessings", 200, sheet), 0);
    const Tree table = import.Written();
    EXPECT_EQ(table["militaryFunding"], Tree::parse(R"([{"level": 1, "blessing": 20}, {"level": 2, "blessing": 22}])"));
    EXPECT_EQ(table["premiumAmmo"], Tree::parse(R"([{"level": 1, "blessing": 10}, {"level": 2, "blessing": 12}])"));
    EXPECT_EQ(table["fastReload"], Tree::parse(R"([{"level": 1, "blessing": 5}, {"level": 2, "blessing": 6}])"));
    EXPECT_EQ(table["blessSpriteDatas"], import.Before("blessSpriteDatas"));
    EXPECT_TRUE(Logged("blessings Change Count: "));
    EXPECT_FALSE(Logged(SHEET)) << "the sheet's address is never logged";
    EXPECT_FALSE(Logged("kept out")) << "nor the answer";
    EXPECT_FALSE(Logged(TOKEN));
}

TEST_F(SheetFixture, ATableReadByPositionIsLeftAsItWasByAFailedDownloadOrParse) {
    struct Case {
        const char* table;
        const char* file;
        int status;
        const char* sheet;
        const char* logged;
    };
    // The message names the cell in sheet notation but not what it holds, which is why the marker
    // often sits in the offending cell itself. The blessings row that ends at D fails at F5: a
    // missing cell is an error there, whereas a blank summon weight counts as 0.
    const Case cases[] = {
        {"gear", ConfigLoader::GEAR, 500, "SECRET-BODY", "Error downloading: HTTP 500"},
        {"gear", ConfigLoader::GEAR, 200, R"([["Shiny SECRET-BODY"], ["Owned Effect"], ["", "", "Gun"], [], ["0", "1"]])",
         "cell A1: names no grade"},
        {"gear", ConfigLoader::GEAR, 200, R"([["", "", "Rare"], [], ["", "", "SECRET-BODY"]])", "no level rows"},
        {"aircraft", ConfigLoader::AIRCRAFT, 200, "<html>SECRET-BODY</html>", "not a JSON array"},
        {"aircraft", ConfigLoader::AIRCRAFT, 200,
         R"([["", "", "", "Rare"], ["", "", "SECRET-BODY"], [], ["", "", "SECRET-BODY"], [], ["0", "1"]])",
         "cell C4: not a number"},
        {"shop-summon", ConfigLoader::SHOP_SUMMON, 500, "SECRET-BODY", "Error downloading: HTTP 500"},
        {"shop-summon", ConfigLoader::SHOP_SUMMON, 200, R"([["", "Level 1", "Level"], ["SECRET-BODY", "1", "2"], []])",
         "cell C1: the label names no summon level"},
        {"shop-summon", ConfigLoader::SHOP_SUMMON, 200, R"([["", "Level 1"], ["Common", "SECRET-BODY"], []])",
         "cell B2: not a number"},
        {"blessings", ConfigLoader::BLESSINGS, 500, "SECRET-BODY", "Error downloading: HTTP 500"},
        {"blessings", ConfigLoader::BLESSINGS, 200, R"([[], [], [], [], ["1", "20", "", "12x SECRET-BODY", "", "5"]])",
         "cell D5: not a whole number"},
        {"blessings", ConfigLoader::BLESSINGS, 200, R"([[], [], [], [], ["1", "20", "SECRET-BODY", "12"]])",
         "cell F5: a whole number is needed"},
        {"blessings", ConfigLoader::BLESSINGS, 200, R"([["SECRET-BODY"]])", "no level rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ": " + c.logged);
        // Writes the shipped table afresh for each case, so no case builds on another.
        LaidOutImport import(*this, c.file);
        // 1, not 2: the command was accepted and the import itself failed.
        EXPECT_EQ(import.Run(c.table, c.status, c.sheet), 1);
        EXPECT_EQ(Read(import.file), import.before);
        EXPECT_FALSE(std::filesystem::exists(import.file.string() + ".part"));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_FALSE(Logged("SECRET-BODY")) << "the answer is never logged";
        EXPECT_FALSE(Logged(SHEET)) << "nor the sheet's address";
    }
}

TEST(SheetDownload, OnlyHttpsLeavesTheMachine) {
    // An empty string means allowed; otherwise the reason is returned. Plain http is accepted for
    // the whole 127.x.x.x range, localhost and ::1, since these stay on the machine.
    for (const char* allowed : {"https://sheets.example/x", "http://127.0.0.1:8080", "http://127.3.2.1", "http://localhost:1",
                                "http://[::1]:9"})
        EXPECT_EQ(SheetDownload::RefusalOf(allowed), "") << allowed;
    for (const char* refused : {"http://sheets.example", "http://10.0.0.1", "http://127.0.0.1.sheets.example",
                                "ftp://127.0.0.1", "file:///etc/passwd", "not an address"})
        EXPECT_NE(SheetDownload::RefusalOf(refused), "") << refused;
}

TEST(GoogleSheetUtility, HeadersNameMembersAsTheDesignersWriteThem) {
    EXPECT_EQ(GoogleSheetUtility::NormaliseHeader("Base Atk (text)"), "baseatk");
    EXPECT_EQ(GoogleSheetUtility::NormaliseHeader(" baseAtk "), "baseatk");
    EXPECT_EQ(GoogleSheetUtility::NormaliseHeader("Hp (a) (b)"), "hp(b)") << "only the first parenthesised part";
}

TEST(GoogleSheetUtility, CellsConvertByTheMembersKind) {
    const SheetTable::EnumNames stats = {"Atk", "Hp", "CritRate"};
    struct Case {
        // Only the JSON type of this value matters: it selects the conversion. When names are
        // passed as well, the cell is looked up among them and its index is stored, so "crit rate"
        // gives 2.
        Tree kind;
        bool isEnum;
        std::string cell;
        bool stored;
        Tree value;
    };
    const Case cases[] = {
        {0.0f, false, "", true, 0.0f},          {0.0f, false, "1,25", true, 1.25f},
        {0.0f, false, " 2.5 ", true, 2.5f},     {0, false, "", true, 0},
        {0, false, " -12 ", true, -12},         {false, false, "FALSE", true, true},
        {false, false, "", true, false},        {"x", false, "", true, ""},
        {0, true, "crit rate", true, 2},        {0, true, "  ", false, nullptr},
    };
    for (const Case& c : cases) {
        Tree value;
        EXPECT_EQ(GoogleSheetUtility::SetFieldValue(c.kind, c.isEnum ? &stats : nullptr, c.cell, value), c.stored)
            << c.cell;
        // A blank enum cell returns false because no member can be chosen for it, so there is no
        // value to compare. Blank cells of the other kinds store 0, false or an empty string.
        if (c.stored) {
            EXPECT_EQ(value, c.value) << c.cell;
        }
    }
    Tree value;
    // A comma and a point both count as the decimal separator, so a number may hold only one of
    // them; "1,5.2" is not read as having a thousands comma.
    for (const char* bad : {"1.5.2", "1,5.2", "abc"})
        EXPECT_THROW(GoogleSheetUtility::SetFieldValue(0.0f, nullptr, bad, value), std::invalid_argument) << bad;
    // A fraction for a whole-number member is an error and is not rounded.
    EXPECT_THROW(GoogleSheetUtility::SetFieldValue(0, nullptr, "1.5", value), std::invalid_argument);
}

TEST(GoogleSheetUtility, ChangeCountsRowsAddedRemovedAndEdited) {
    const Tree before = Tree::parse(R"([{"a": 1}, {"a": 2}, {"a": 3}])");
    const Tree after = Tree::parse(R"([{"a": 1}, {"a": 5}])");
    // Rows are compared by position: the first is equal, the second went from 2 to 5 and the third
    // is gone, which makes 2. Swapping the sides turns the removal into an addition and gives the
    // same count. A null list counts as empty, so all 3 rows are new.
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&before, &after), 2);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&after, &before), 2);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(nullptr, &before), 3);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&before, &before), 0);
}

TEST(TableText, WritesTheShippedTablesAsTheyAre) {
    for (const char* file : {ConfigLoader::MERGE_SHIPS, ConfigLoader::LEVEL_SELECT, ConfigLoader::WAVES,
                             ConfigLoader::MISSIONS, ConfigLoader::PLAYER_SHIPS}) {
        const std::string text = Read(std::filesystem::path(TIDEWAR_DATA_DIR) / file);
        // Parsing and writing back must give the same bytes, so that an import changes only the
        // rows it fills and not the layout of the rest. This relies on Tree being ordered_json, as
        // the default json type would sort the members by name.
        EXPECT_EQ(TableText(Tree::parse(text)), text) << file;
    }
}

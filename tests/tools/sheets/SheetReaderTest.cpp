/*
 * Checks the reading of spreadsheet exports as CSV and the imports that turn such rows into game
 * tables. GoogleSheetToCSV takes addresses apart and parses text into rows of strings; each import
 * is then fed rows from a fixture file, so no test here asks the network for a sheet. Imports of
 * the table classes report through a returned string, empty on success and a message on refusal,
 * apart from the analytics LoadData, whose result is read from its list. Several tests fill the
 * table before importing, to show what an import replaces, what it keeps and that a refused sheet
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/accessories/AccessoriesConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/TapDamgeConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "state/MergeShipConfig.h"
#include "tools/sheets/GoogleSheetToCSV.h"
#include "tools/sheets/GoogleSheetUtility.h"
#include "tools/sheets/SheetTables.h"

using namespace Drovik;
using _DrovikModules::GoogleSheetToCSV;
using Rows = GoogleSheetToCSV::Rows;
using Tree = nlohmann::ordered_json;

namespace {

// An exported sheet kept beside the tests.
Rows Fixture(const std::string& name) {
    // The fixtures are found relative to the data directory: up one level from it, then down into
    // the tests tree, so the working directory of the run does not matter.
    const auto file = std::filesystem::path(TIDEWAR_DATA_DIR) / ".." / "tests" / "tools" / "sheets" / "fixtures" / name;
    std::ifstream in(file, std::ios::binary);
    // An EXPECT rather than an ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. After a failed open the parser gets empty text and the caller's own
    // assertions fail next.
    EXPECT_TRUE(in) << file;
    // False keeps the header line as row 0, so the imports below receive the sheet with its
    // headers and have to step over them themselves.
    return GoogleSheetToCSV::ParseCSV({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, false);
}

}  // namespace

TEST(GoogleSheetToCSV, AddressesGiveTheirDocumentAndSheet) {
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://docs.example/spreadsheets/d/1AbC-x_9/edit#gid=5"), "1AbC-x_9");
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://docs.example/spreadsheets/d/1AbC/"), "1AbC");
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://docs.example/document/1AbC/edit"), "");
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://docs.example/spreadsheets/d/1AbC"), "") << "no slash after the id";

    // The sheet number may stand in the fragment or among the query parameters. An address without
    // one gives nullopt rather than an empty string, so a caller can tell the two apart.
    const struct {
        const char* url;
        std::optional<std::string> gid;
    } cases[] = {
        {"https://docs.example/spreadsheets/d/abc/edit#gid=5", "5"},
        {"https://docs.example/spreadsheets/d/abc/edit?gid=7&usp=sharing", "7"},
        {"https://docs.example/spreadsheets/d/abc/edit", std::nullopt},
        {"spreadsheets/d/abc/edit#gid=5", std::nullopt},  // not an absolute address
    };
    for (const auto& c : cases) EXPECT_EQ(GoogleSheetToCSV::GetSheetId(c.url), c.gid) << c.url;

    // With a sheet number the export address ends in the gid parameter; without the third argument
    // that parameter is left out altogether.
    EXPECT_EQ(GoogleSheetToCSV::ParseGoogleSheetUrl("https://docs.example/d/", "abc", "5"),
              "https://docs.example/d/abc/export?format=csv&gid=5");
    EXPECT_EQ(GoogleSheetToCSV::ParseGoogleSheetUrl("https://docs.example/d/", "abc"),
              "https://docs.example/d/abc/export?format=csv");
}

TEST(GoogleSheetToCSV, QueriesJoinRepeatedKeysAndKeepEqualsSignsInValues) {
    using Map = std::map<std::string, std::string>;
    // Both & and ; separate pairs. Key a comes twice, with 1 and then 3, and its values are joined
    // in order to "1,3"; c has no equals sign and is kept with an empty value.
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("https://x.example/p?a=1&b=2;a=3&c"),
              (Map{{"a", "1,3"}, {"b", "2"}, {"c", ""}}));
    // The extra question mark is not part of the key, the value is everything after the first
    // equals sign, and the empty pairs left by && add no entry.
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("https://x.example/p??x=1=2&&"), (Map{{"x", "1=2"}}));
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("https://x.example/p"), Map{});
    // The query ends at the fragment, so b=2 after the # is no parameter.
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("https://x.example/p?a=1#b=2"), (Map{{"a", "1"}}));
    EXPECT_THROW(GoogleSheetToCSV::DecodeQueryParameters(std::nullopt), std::invalid_argument);
}

TEST(GoogleSheetToCSV, QuotedCellsKeepTheirCommasAndLineBreaks) {
    // The lines end in \r\n, \n\r, \r and \n in turn, and each of these has to count as one break.
    // The line break inside the quoted cell is data and must not end its row.
    const Rows rows = GoogleSheetToCSV::ParseCSV(
        "name,text,n\r\n"
        "a,\"one, two\nthree\",1\n\r"
        "b,\"say \"\"hi\"\"\",2,past the header\r"
        "c\\d\n"
        "\n",
        false);
    // Five lines are ended by a break, and the empty text after the last one makes the sixth row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "text", "n"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"a", "one, two\nthree", "1"}));
    // The fourth cell of this line is gone: a row is cut to the three columns of the header. The
    // next row shows that a shorter one is not padded, so code that indexes cells has to check the
    // width first.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"b", "say 'hi'", "2"})) << "a doubled quote is an apostrophe";
    EXPECT_EQ(rows[3], (std::vector<std::string>{"cd"})) << "backslashes are dropped";
    EXPECT_EQ(rows[4], (std::vector<std::string>{""})) << "an empty line is a row";
    EXPECT_EQ(GoogleSheetToCSV::ParseCSV("h\nx\n", true).front(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(GoogleSheetToCSV::ParseCSV("\xEF\xBB\xBFid,n\n", false).front(), (std::vector<std::string>{"id", "n"}))
        << "a byte-order mark does not stick to the first header";
}

// ---------------------------------------------------------------- imports read by position

TEST(SheetImports, ExpeditionsFillTheFourListsByLevel) {
    ExpeditionsConfig table;
    // Set before the import to show that reading rows leaves the sheet's address alone.
    table.docURL = "kept";
    ASSERT_EQ(table.LoadFromGoogleDoc(Fixture("expeditions.csv")), "");
    // The blank row adds no entry but still uses up a place, which is why the third entry further
    // down has level 4 and not 3.
    ASSERT_EQ(table.bossFights.size(), 3u) << "the blank row is skipped";
    EXPECT_EQ(table.bossFights[0].level, 1);
    EXPECT_EQ(table.bossFights[0].reward, "100");
    EXPECT_EQ(table.bossFights[0].atk, "10");
    // The cell is kept as text, thousands comma included; the import does not turn it into a
    // number.
    EXPECT_EQ(table.bossFights[0].hp, "1,000");
    EXPECT_EQ(table.crystalHunts[1].reward, "60");
    EXPECT_EQ(table.crystalHunts[1].hp, "900");
    EXPECT_EQ(table.baseSieges[1].atk, "24");
    EXPECT_EQ(table.baseSieges[1].hp, "3600");
    EXPECT_EQ(table.hydraAssaults[0].hp, "4000");
    EXPECT_EQ(table.bossFights[2].level, 4) << "the level is the row's place, not column A";
    EXPECT_EQ(table.docURL, "kept");

    // Two header rows hold no level, so the import answers with a message and the three entries
    // read before stay.
    EXPECT_NE(table.LoadFromGoogleDoc({{"header"}, {"header"}}), "");
    EXPECT_EQ(table.bossFights.size(), 3u) << "a sheet without levels leaves the table";
}

TEST(SheetImports, AmmunitionItemsAndBurstsReadTheirColumns) {
    TapDamgeConfig table;
    ASSERT_EQ(table.LoadFromGoogleDoc(Fixture("ammunition.csv")), "");
    ASSERT_EQ(table.Datas.size(), 2u);
    EXPECT_EQ(table.Datas[0].id, 1);
    EXPECT_EQ(table.Datas[0].grade, Grade::Common);
    EXPECT_EQ(table.Datas[1].grade, Grade::Uncommon);
    // The levels hang under their item: the first has two, while the second has one, although the
    // sheet has rows for both levels.
    ASSERT_EQ(table.Datas[0].levels.size(), 2u);
    EXPECT_EQ(table.Datas[0].levels[1].level, 2);
    EXPECT_EQ(table.Datas[0].levels[1].cost, 10);
    EXPECT_EQ(table.Datas[0].levels[1].equipEffectAtk, "6");
    EXPECT_EQ(table.Datas[0].levels[1].equipEffectHp, "3");
    EXPECT_EQ(table.Datas[1].levels.size(), 1u) << "a level row without the item's cell is none of its levels";

    // The bursts come from a second sheet but land in the same table, beside the items read above.
    ASSERT_EQ(table.LoadBurst(Fixture("ammunition-bursts.csv")), "");
    ASSERT_EQ(table.burstDatas.size(), 8u);
    const BurstData* rock = table.GetBurstData(AmmunitionType::RockSpike);
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->dmgMultiply, 9);
    EXPECT_FLOAT_EQ(rock->energyGain, 30);
    EXPECT_FLOAT_EQ(rock->burstMultiply, 12);
    EXPECT_EQ(rock->description, "Deals {0}% damage, element 6");
    ASSERT_EQ(rock->stats.size(), 7u);
    // The unit is dropped and the bare number kept, so a percentage gives 60 and a time gives 1.
    // The number alone no longer tells which of the two it was.
    EXPECT_FLOAT_EQ(rock->GetBurstStat(Grade::Common)->statEffect, 60);
    EXPECT_FLOAT_EQ(rock->GetBurstStat(Grade::Uncommon)->statEffect, 1) << "a time in seconds";
    EXPECT_FLOAT_EQ(rock->GetBurstStat(Grade::Exotic)->statEffect, 0) << "neither % nor s: not read";
    EXPECT_FLOAT_EQ(rock->GetBurstStat(Grade::Exotic)->aoe, 6.6f);

    // Forty rows of twenty empty cells are refused with a message instead of being read as empty
    // bursts.
    EXPECT_NE(table.LoadBurst(Rows(40, std::vector<std::string>(20))), "");
    EXPECT_EQ(table.burstDatas.size(), 8u) << "a short sheet leaves the bursts";
}

TEST(SheetImports, AccessoriesKeepTheirKindAndPicturesAndTakeTheirLevelsAndSteps) {
    AccessoriesConfig table;
    // The import matches entries by id and refuses ids it doesn't find, so both must exist
    // beforehand. Type and picture are set here because they have to survive the import.
    for (int32_t id : {1, 2}) {
        AccessoriesData& a = table.accessories.emplace_back();
        a.id = id;
        a.type = AccessoriesType::Book;
        a.spr = "acc_" + std::to_string(id);
    }
    ASSERT_EQ(table.LoadFromGoogleDoc(Fixture("accessories.csv")), "");
    const AccessoriesData& first = table.accessories[0];
    EXPECT_EQ(first.description, "Deals {0}% more damage, always");
    EXPECT_EQ(first.spr, "acc_1");
    EXPECT_EQ(first.type, AccessoriesType::Book);
    ASSERT_EQ(first.levels.size(), 2u);
    EXPECT_EQ(first.levels[1].level, 2);
    EXPECT_EQ(first.levels[1].GetEnhanceCost(), BigInteger(1500));
    EXPECT_EQ(first.levels[1].ownedEffect, "2");
    EXPECT_EQ(first.levels[1].ownedEffect_1, "3");
    EXPECT_EQ(first.levels[1].equippedEffect, "6");
    EXPECT_EQ(table.accessories[1].levels[0].equippedEffect, "") << "a '-' is an effect without a value";

    Rows unknown = Fixture("accessories.csv");
    // Overwrites the id cell of one accessory in the header rows with an id that the table doesn't
    // hold.
    unknown[0][6] = "9";
    EXPECT_NE(table.LoadFromGoogleDoc(unknown), "");
    EXPECT_EQ(table.accessories[1].description, "Heals") << "an id the table lacks changes nothing";

    ASSERT_EQ(table.LoadFromGoogleDoc1(Fixture("accessory-steps.csv")), "");
    ASSERT_EQ(table.unlockData.size(), 2u);
    EXPECT_EQ(table.unlockData[1].id, 2);
    EXPECT_EQ(table.unlockData[1].shell, "2000") << "thousands commas dropped";
    // The rates keep their positions: seven values come back, with the four zeros in place rather
    // than skipped.
    EXPECT_EQ(table.unlockData[1].GetListRate(), (std::vector<float>{10, 0, 5, 0, 0, 0, 1}));
}

TEST(SheetImports, MasteryNodesAreCappedForTwentyRowsAndKeepTheirLinks) {
    MasteryConfig table;
    MasteryData& known = table.datas.emplace_back();
    // Only node 3 exists before the import. Its type and links are not taken from the sheet and
    // must come through unchanged.
    known.id = 3;
    known.type = MasteryType::HpBonus;
    known.linkedNode = {1, 2};
    ASSERT_EQ(table.LoadFromGoogleDoc(Fixture("mastery.csv")), "");
    // Twenty-one rows, one past the capped twenty. Node 3 is updated in place, otherwise there
    // would be 22 entries.
    ASSERT_EQ(table.datas.size(), 21u);
    // Looked up again by id, because the vector has grown during the import and the reference
    // `known` may no longer be valid.
    const MasteryData* node = table.GetNodeData(3);
    EXPECT_EQ(node->type, MasteryType::HpBonus);
    EXPECT_EQ(node->linkedNode, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(node->description, "Node 3");
    EXPECT_EQ(node->maxLevel, 3);
    // The cap of 3 and the number of bonuses are independent: this node has two bonus cells
    // filled.
    ASSERT_EQ(node->masteryBonusDatas.size(), 2u) << "read up to the first empty cell";
    EXPECT_EQ(node->masteryBonusDatas[1].level, 2);
    EXPECT_EQ(node->masteryBonusDatas[1].bonus, "12");
    const MasteryData* open = table.GetNodeData(21);
    EXPECT_EQ(open->maxLevel, MasteryData::UNLIMITED) << "past the twentieth row nothing is capped";
    EXPECT_EQ(open->cost, 2);
    EXPECT_EQ(open->masteryBonusDatas.size(), 3u);
}

TEST(SheetImports, MergeShipPricesAndTheAnalyticsCatalogue) {
    MergeShipConfig ships;
    // Here `test` is the import of the price sheet. Prices such as "1.5K" stay in their short text
    // form.
    ASSERT_EQ(ships.test(Fixture("merge-ship-prices.csv")), "");
    ASSERT_EQ(ships.DataCost.size(), 2u);
    EXPECT_EQ(ships.DataCost[1].count, 2);
    EXPECT_EQ(ships.DataCost[1].buy, "1.5K");
    EXPECT_EQ(ships.DataCost[1].merge, "75");
    // A count that is not a number refuses the whole sheet, and the two prices read before stay.
    EXPECT_NE(ships.test({{"count"}, {"two"}}), "");
    EXPECT_EQ(ships.DataCost.size(), 2u);

    AdjustAnalyticEventConfig events;
    events.listData.push_back({"stale", {}});
    // The order of the arguments matters: the default sheet fills the list first and the marketing
    // sheet is laid over it, replacing a row with the same event name and adding the others.
    events.LoadData(Fixture("analytics-default.csv"), Fixture("analytics-marketing.csv"));
    ASSERT_EQ(events.listData.size(), 3u) << "rebuilt: the stale row is gone";
    const auto* start = events.GetEventParam("level_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->param.adjustEventId, "tok3") << "the marketing sheet's row replaces the default's";
    EXPECT_TRUE(start->param.isPushEventFirebase);
    EXPECT_TRUE(events.GetEventParam("rev_all_ad_5_cent")->param.isPushEventFirebase) << "default events push";
    EXPECT_TRUE(events.GetEventParam("rev_all_ad_5_cent")->param.isAdjustRev);
    EXPECT_FALSE(events.GetEventParam("unique_first_buy")->param.isPushEventFirebase);
    EXPECT_TRUE(events.GetEventParam("unique_first_buy")->param.isUnique);
}

TEST(SheetImports, TheAnalyticsSheetsRebuildAndThenMergeTheCatalogueInsideTheServicesTable) {
    std::ifstream in(std::filesystem::path(TIDEWAR_DATA_DIR) / ServicesConfig::FILE, std::ios::binary);
    // The table as shipped is kept untouched for the comparisons at the end; the imports work on a
    // copy.
    const Tree shipped = Tree::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    Tree services = shipped;
    const SheetTable* events = SheetTables::Find("analytics-events");
    const SheetTable* marketing = SheetTables::Find("analytics-marketing");
    ASSERT_TRUE(events && marketing);
    // The member that holds the sheet's address is named by a path through the table, written like
    // a JSON pointer.
    EXPECT_EQ(events->sheetMember, "/adjustEventConfig/configUrl/defaultEventUrl");
    // The default sheet replaces the list and the marketing sheet merges into it. Run the other
    // way round, the replacement would throw the marketing rows away.
    ASSERT_EQ(GoogleSheetUtility::ParseCSVToConfigAsset(Fixture("analytics-default.csv"), services, *events), "");
    EXPECT_EQ(services["adjustEventConfig"]["listData"].size(), 2u) << "the shipped rows are replaced";
    ASSERT_EQ(GoogleSheetUtility::ParseCSVToConfigAsset(Fixture("analytics-marketing.csv"), services, *marketing), "");
    const Tree& rows = services["adjustEventConfig"]["listData"];
    // Two default rows, one of them replaced by the marketing sheet, plus one new row make three.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["gameEvent"], "level_start");
    EXPECT_EQ(rows[0]["param"]["adjustEventId"], "tok3");
    EXPECT_EQ(services["adjustEventConfig"]["configUrl"], shipped["adjustEventConfig"]["configUrl"]);
    EXPECT_EQ(services["abTestConfigs"], shipped["abTestConfigs"]) << "the rest of the table is kept";
}

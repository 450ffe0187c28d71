/*
 * Builds the fixed list of tables that the sheet import can fill and finds one by its command
 * name. Entries made with With are read by column header and carry a default row for each list;
 * entries made with LaidOut or Analytics are read by position and carry a function that rebuilds
 * their lists. Several entries may point at the same data file, each filling its own part from its
 * own sheet. The list is built on the first call to All and shared from then on.
 */
#include "tools/sheets/SheetTables.h"

#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/quests/MissionConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/TapDamgeConfig.h"
#include "modes/WaveConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "state/ConfigLoader.h"
#include "state/LevelSelectConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerShipConfig.h"

namespace Drovik {

namespace {

// The position of a name is the number written to the data file, so the order here has to follow
// the enumeration's values: "Hp" is stored as 1. Inserting or reordering names changes what every
// later import writes.
const SheetTable::EnumNames STAT_TYPES = {"Atk", "Hp", "CritRate", "CritDmg", "AtkSpd", "HpRecover", "IncomeBonus"};
// Sheets must use these exact spellings, apart from case and spaces. "Gold" is stored as 4.
const SheetTable::EnumNames REWARD_TYPES = {"Gem",  "BossKey",    "CrystalKey",   "Crystal", "Gold",  "Tool",
                                            "Gear", "GoldResearch", "Hook",       "TraitPoint", "Net", "Vaccum",
                                            "Money", "Shell",     "Sphere",       "Bullet"};
const SheetTable::EnumNames MISSION_TYPES = {"DEFEAT", "ENHANCEATK", "ENHANCEHP", "CLEAR",     "BUY",
                                             "MERGE",  "GEAR",       "AIRCRAFT",  "BOSSFIGHT", "CRYSTALHUNT"};

// The analytics catalogue inside the services table: its default-event sheet rebuilds the rows
// (`rebuild`), its marketing-event sheet is merged into them after.
SheetTable Analytics(std::string name, const std::string& addressMember, bool rebuild) {
    SheetTable table = SheetTable::Of<ServicesConfig>(std::move(name), ServicesConfig::FILE);
    // The leading slash makes this a JSON pointer into the nested catalogue. LaidOut is not used
    // here because it assigns by plain member name, which would create a top-level key spelled
    // with the slashes.
    table.laidOutLists = {"/adjustEventConfig/listData"};
    table.sheetMember = "/adjustEventConfig/configUrl/" + addressMember;
    // The flag is captured by value since the function is kept in the table and runs long after
    // this call has returned.
    table.layout = [rebuild](const SheetTable::Rows& rows, SheetTable::Tree& tree) -> std::string {
        // The iterator refers into the caller's tree, so the assignment at the end changes that
        // tree directly. ParseLaidOut passes in a copy, which is why an error halfway does no
        // harm.
        const auto it = tree.find("adjustEventConfig");
        if (it == tree.end() || !it->is_object()) return "the table holds no analytics catalogue";
        AdjustAnalyticEventConfig catalogue;
        try {
            JsonFields::FromTree(*it, catalogue);
        } catch (const std::exception& e) {
            return std::string("the analytics catalogue does not read: ") + e.what();
        }
        // Both sheets start from the catalogue as it stands in the file. Importing the default
        // events after the marketing events would rebuild the rows the merge had just changed, so
        // the marketing sheet goes second.
        if (rebuild) catalogue.LoadData(rows, {});
        else catalogue.UpdateData(rows, false);
        SheetTable::Tree written;
        // Only the rows are copied back, so the catalogue's other members, its sheet addresses
        // among them, stay exactly as the file has them.
        JsonFields::ToTree(written, catalogue);
        (*it)["listData"] = written["listData"];
        return "";
    };
    return table;
}

// Member names given here are matched exactly, case included, against the keys in the data file:
// "data" and "datas" are two different lists.
std::vector<SheetTable> Build() {
    std::vector<SheetTable> tables;
    tables.push_back(SheetTable::Of<WaveConfig>("waves", ConfigLoader::WAVES).With<WaveData>("waveData"));
    // Each enumeration is tied to a row member by its key. A key that matches no member would go
    // unnoticed, and its column would then be read by the default value's kind.
    tables.push_back(SheetTable::Of<MissionConfig>("missions", ConfigLoader::MISSIONS)
                         .With<QuestData>("datas", {{"rewardType", REWARD_TYPES}, {"type", MISSION_TYPES}}));
    // With two lists in one table, an import that names none takes the first array in the data
    // file, not the first one described here.
    tables.push_back(SheetTable::Of<LevelSelectConfig>("level-select", ConfigLoader::LEVEL_SELECT)
                         .With<PlayerExpData>("datas")
                         .With<LevelSelectData>("data", {{"type", STAT_TYPES}}));
    tables.push_back(
        SheetTable::Of<PlayerShipConfig>("player-ships", ConfigLoader::PLAYER_SHIPS).With<PlayerShipLevelData>("data"));
    // DataCost can be filled in two ways: by header through this entry, or by position through
    // merge-ship-prices below, which reads the same file but takes its sheet address from docURL1.
    // Whichever import runs last decides the list.
    tables.push_back(SheetTable::Of<MergeShipConfig>("merge-ships", ConfigLoader::MERGE_SHIPS)
                         .With<MergeShipData>("Data")
                         .With<MergeShipCostData>("DataCost")
                         .With<UpFleetGemData>("DataFleetGem"));
    tables.push_back(SheetTable::Of<GearConfig>("gear", ConfigLoader::GEAR).LaidOut<GearConfig>({"weapons", "armors"}));
    tables.push_back(
        SheetTable::Of<AircraftConfig>("aircraft", ConfigLoader::AIRCRAFT).LaidOut<AircraftConfig>({"aircrafts"}));
    tables.push_back(SheetTable::Of<ShopSummonConfig>("shop-summon", ConfigLoader::SHOP_SUMMON)
                         .LaidOut<ShopSummonConfig>({"rarityRateDatas"}));
    tables.push_back(SheetTable::Of<BlessingConfig>("blessings", ConfigLoader::BLESSINGS)
                         .LaidOut<BlessingConfig>({"militaryFunding", "premiumAmmo", "fastReload"}));
    // The loader is named explicitly because MergeShipConfig fills this list through a method
    // other than the default LoadFromGoogleDoc.
    tables.push_back(SheetTable::Of<MergeShipConfig>("merge-ship-prices", ConfigLoader::MERGE_SHIPS)
                         .LaidOut<MergeShipConfig, &MergeShipConfig::test>({"DataCost"})
                         .FromSheet("docURL1"));
    tables.push_back(SheetTable::Of<ExpeditionsConfig>("expeditions", ConfigLoader::EXPEDITIONS)
                         .LaidOut<ExpeditionsConfig>({"bossFights", "crystalHunts", "baseSieges", "hydraAssaults"}));
    tables.push_back(
        SheetTable::Of<TapDamgeConfig>("ammunition", ConfigLoader::TAP_DAMGE).LaidOut<TapDamgeConfig>({"Datas"}));
    // Shares its file with the ammunition entry above. Each import writes back only the lists it
    // names, so the two can run in either order as far as the file's lists are concerned.
    tables.push_back(SheetTable::Of<TapDamgeConfig>("ammunition-bursts", ConfigLoader::TAP_DAMGE)
                         .LaidOut<TapDamgeConfig, &TapDamgeConfig::LoadBurst>({"burstDatas"})
                         .FromSheet("docURL1"));
    tables.push_back(SheetTable::Of<AccessoriesConfig>("accessories", ConfigLoader::ACCESSORIES)
                         .LaidOut<AccessoriesConfig>({"accessories"}));
    tables.push_back(SheetTable::Of<AccessoriesConfig>("accessory-steps", ConfigLoader::ACCESSORIES)
                         .LaidOut<AccessoriesConfig, &AccessoriesConfig::LoadFromGoogleDoc1>({"unlockData"})
                         .FromSheet("docURL1"));
    tables.push_back(
        SheetTable::Of<MasteryConfig>("mastery", ConfigLoader::MASTERY).LaidOut<MasteryConfig>({"datas"}));
    tables.push_back(Analytics("analytics-events", "defaultEventUrl", true));
    tables.push_back(Analytics("analytics-marketing", "marketingEventUrl", false));
    return tables;
}

}  // namespace

// The static is initialised once, even with several threads calling, and is never changed
// afterwards, so references and pointers into it stay valid until the program shuts down. It
// copies the name lists above, so it must not be called from another file's static initialiser,
// which might run before they exist.
const std::vector<SheetTable>& SheetTables::All() {
    static const std::vector<SheetTable> tables = Build();
    return tables;
}

// Names are compared exactly and the first match wins, so a new entry needs a name of its own to
// be reachable. An unknown name gives nullptr, which the caller has to test.
const SheetTable* SheetTables::Find(const std::string& name) {
    for (const SheetTable& table : All())
        if (table.name == name) return &table;
    return nullptr;
}

}  // namespace Drovik

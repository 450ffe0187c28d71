#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "engine/LogHold.h"
#include "state/ConfigError.h"
#include "state/GameConfig.h"

namespace Drovik {

/// Builds the configuration registry from the data folder, one JSON file per table, at
/// start-up. Nothing it reads can fail later: a missing, unparsable or ill-typed table is
/// reported (logged and kept in `errors()`, naming the file and the member) and replaced by
/// its empty default; a table that reads but lacks a member, or breaks a rule its look-ups
/// rely on, is reported and kept. Members a table does not know are logged as warnings.
class ConfigLoader {
public:
    /// The text of a table file by its name under the data folder; nullopt when missing.
    using TextSource = std::function<std::optional<std::string>(const std::string& file)>;

    // The table files, under the data folder.
    static constexpr const char* GAME = "config/game.json";
    static constexpr const char* PREFABS = "config/prefabs.json";
    static constexpr const char* VFX = "config/vfx.json";
    static constexpr const char* WAVES = "config/waves.json";
    static constexpr const char* MERGE_SHIPS = "config/merge-ships.json";
    static constexpr const char* ENEMIES = "config/enemies.json";
    static constexpr const char* PLAYER = "config/player.json";
    static constexpr const char* STATS = "config/stats.json";
    static constexpr const char* PLAYER_SHIPS = "config/player-ships.json";
    static constexpr const char* LEVEL_SELECT = "config/level-select.json";
    static constexpr const char* EXPEDITIONS = "config/expeditions.json";
    static constexpr const char* VIP_ADS = "config/vip-ads.json";
    // The feature tables; read once their classes declare their JSON members.
    static constexpr const char* SHOP_SUMMON = "config/shop-summon.json";
    static constexpr const char* REWARDS = "config/rewards.json";
    static constexpr const char* CRATES = "config/crates.json";
    static constexpr const char* DAILY_SPIN = "config/daily-spin.json";
    static constexpr const char* TAP_DAMGE = "config/tap-damge.json";
    static constexpr const char* GEAR = "config/gear.json";
    static constexpr const char* AIRCRAFT = "config/aircraft.json";
    static constexpr const char* MISSIONS = "config/missions.json";
    static constexpr const char* BLESSINGS = "config/blessings.json";
    static constexpr const char* RESEARCH = "config/research.json";
    static constexpr const char* SALVAGE = "config/salvage.json";
    static constexpr const char* DAILY_QUESTS = "config/daily-quests.json";
    static constexpr const char* MASTERY = "config/mastery.json";
    static constexpr const char* TRAITS = "config/traits.json";
    static constexpr const char* ACCESSORIES = "config/accessories.json";
    /// Not held by the registry: the scene hands it to `ProvisionController`.
    static constexpr const char* PROVISION = "config/provision.json";

    /// Through `engine::Resources` (the game's data folder).
    static TextSource FromResources();
    /// From a folder.
    static TextSource FromFolder(std::filesystem::path folder);

    explicit ConfigLoader(TextSource source = FromResources());

    /// Every table, read afresh; `errors()` then lists what was wrong. Every table of the
    /// answer is set.
    std::shared_ptr<GameConfig> Load();

    /// The problems of the last `Load`.
    const std::vector<ConfigError>& errors() const { return m_errors; }
    /// The files whose whole table was replaced by its empty default (missing, unparsable or
    /// ill-typed) since the last `Load` began; which of them the game cannot do without is the
    /// caller's to decide.
    const std::vector<std::string>& failedTables() const { return m_failedTables; }
    /// The problems of the last `Load` a level would misplay on (a missing or impossible row, a
    /// value out of range), each also in `errors()`; which tables the game cannot do without is
    /// the caller's to decide. The checks of a table that failed are not run.
    const std::vector<ConfigError>& misplays() const { return m_misplays; }

    /// One table from its file: the defaults (reported) when it is missing or does not read.
    template <class T>
    std::shared_ptr<T> LoadTable(const std::string& file) {
        Table<T> table(file);
        bool stopped = false;
        Fetch(table, stopped);
        Finish({&table});
        return table.value;
    }

private:
    using Tree = nlohmann::ordered_json;

    // One table of a load: its text, fetched on the calling thread in load order; then, on
    // whichever thread, its tree read into the table and its members compared, everything that
    // reports (errors, log lines, a failure, an exception) kept here for `Finish` to report on
    // the calling thread in load order.
    struct PendingTable {
        explicit PendingTable(std::string name) : file(std::move(name)) {}
        virtual ~PendingTable() = default;
        // Throws what reading the table throws.
        virtual void Read(const Tree& tree) = 0;
        virtual void CompareMembers(const Tree& tree,
                                    const std::function<void(bool missing, const std::string& path)>& report) = 0;
        // Back to the empty default.
        virtual void Reset() = 0;

        std::string file;
        std::optional<std::string> text;
        bool fetched = false;
        std::vector<ConfigError> errors;
        std::vector<engine::HeldLogLine> lines;
        bool failed = false;
        std::exception_ptr thrown;
    };
    template <class T>
    struct Table final : PendingTable {
        using PendingTable::PendingTable;
        void Read(const Tree& tree) override { JsonFields::FromTree(tree, *value); }
        void CompareMembers(const Tree& tree,
                            const std::function<void(bool missing, const std::string& path)>& report) override {
            if constexpr (JsonFields::HasMembers<T>)
                JsonFields::CompareRecord(
                    tree, [this](JsonFields::MemberCheck& check) { drovik_json_members(check, *value); }, report);
            else
                JsonFields::CompareWritten(tree, [this](Tree& written) { JsonFields::ToTree(written, *value); }, report);
        }
        void Reset() override { value = std::make_shared<T>(); }
        std::shared_ptr<T> value = std::make_shared<T>();
    };

    // The table's text through the source, unless an earlier fetch of the same load threw
    // (`stopped`): then no later table is fetched, read or reported.
    void Fetch(PendingTable& table, bool& stopped);
    // Reads the fetched tables, on worker threads when there are several and cores to spare,
    // then reports each in order; rethrows what a table threw once the tables before it are
    // reported.
    void Finish(const std::vector<PendingTable*>& tables);
    static void ReadTable(PendingTable& table);
    static std::optional<Tree> ReadTree(PendingTable& table);
    static void ReportReadFailure(PendingTable& table, const std::exception& e);
    static void TableError(PendingTable& table, const std::string& field, const std::string& message);
    static void TableWarning(PendingTable& table, const std::string& field, const std::string& message);

    // The rules the look-ups and their callers rely on, one step per table, in this order.
    void Check(GameConfig& config);
    void CheckShotTemplates(GameConfig& config);
    void CheckGame(const GameConfig& config);
    void CheckMergeShips(const GameConfig& config);
    void CheckPlayerShips(const GameConfig& config);
    void CheckLevelSelect(const GameConfig& config);
    void CheckStats(const GameConfig& config);
    void CheckVipAds(const GameConfig& config);
    void CheckWaves(const GameConfig& config);
    void CheckExpeditions(const GameConfig& config);
    void CheckRewards(const GameConfig& config);
    void CheckSummons(const GameConfig& config);
    void CheckResearch(const GameConfig& config);
    void CheckMissions(const GameConfig& config);
    template <class Rows>
    void CheckExpeditionRows(const char* list, const Rows& rows);

    // What the steps ask of a table.
    void CheckHasRows(const char* file, const char* list, size_t count);
    void CheckIsNumber(const char* file, const std::string& field, const std::string& text);
    // Levels or counts `from`, `from` + 1, ... in table order (the look-ups and their callers
    // find rows by them); the first break is reported.
    void CheckRun(const char* file, const std::string& list, const std::vector<int32_t>& keys, int32_t from,
                  const char* key);
    /// "list[i]".
    static std::string At(const std::string& list, size_t i);

    void Error(const std::string& file, const std::string& field, const std::string& message);
    /// An error a level would misplay on (`misplays()`).
    void Misplay(const std::string& file, const std::string& field, const std::string& message);
    bool Failed(const char* file) const;

    TextSource m_source;
    std::vector<ConfigError> m_errors;
    std::vector<std::string> m_failedTables;
    std::vector<ConfigError> m_misplays;
};

}  // namespace Drovik

#include "engine/SqlitePrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/JsonValues.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The type column: which alternative of `Prefs::Value` a row holds.
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_ok; }
    sqlite3_stmt* get() const { return m_stmt; }
    bool BindText(int index, const std::string& text) {
        return sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    /// Runs a statement that answers no rows, ready to run again with new bindings.
    bool Run() {
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_ok = false;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool BindValue(Statement& stmt, int typeIndex, int valueIndex, const Prefs::Value& value) {
    sqlite3_stmt* s = stmt.get();
    if (auto* i = std::get_if<int32_t>(&value))
        return sqlite3_bind_int(s, typeIndex, TYPE_INT) == SQLITE_OK && sqlite3_bind_int(s, valueIndex, *i) == SQLITE_OK;
    if (auto* f = std::get_if<float>(&value)) {
        // SQLite stores NaN as NULL; a NULL float row reads back as NaN.
        const int rc = std::isnan(*f) ? sqlite3_bind_null(s, valueIndex) : sqlite3_bind_double(s, valueIndex, *f);
        return sqlite3_bind_int(s, typeIndex, TYPE_FLOAT) == SQLITE_OK && rc == SQLITE_OK;
    }
    return sqlite3_bind_int(s, typeIndex, TYPE_STRING) == SQLITE_OK &&
           stmt.BindText(valueIndex, std::get<std::string>(value));
}

}  // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& folder, Access access) : m_path(folder / FILE_NAME) {
    std::error_code ec;
    if (!folder.empty() && access == Access::ReadWrite) std::filesystem::create_directories(folder, ec);
    if (folder.empty() || ec) {
        m_problem = "cannot use the data folder '" + folder.string() + "'" + (ec ? ": " + ec.message() : "");
        Log::Error("Prefs: " + m_problem + "; playing without saving");
        return;
    }
    std::string whyNotWritten = "the store is opened read-only";
    if (access == Access::ReadWrite) {
        if (Open() && Load()) return;
        whyNotWritten = LastError();
        Close();
        m_entries.clear();
        ClearPending();
    }
    // What can still be read is played on from memory, never written. Asked for, that is the
    // caller's to tell; a store that could not be written is an error.
    auto report = [access](const std::string& line) {
        if (access == Access::ReadOnly) Log::Info(line);
        else Log::Error(line);
    };
    if (!std::filesystem::exists(m_path, ec)) {
        m_problem = "cannot write '" + m_path.string() + "' (" + whyNotWritten + ")";
        report("Prefs: " + m_problem + "; there is no save to read, playing without saving");
        return;
    }
    if (LoadReadOnly()) {
        m_problem = "cannot write '" + m_path.string() + "' (" + whyNotWritten + ")";
        report("Prefs: " + m_problem + "; the save was read, playing on without saving");
        return;
    }
    m_problem = "cannot read '" + m_path.string() + "' (" + LastError() + ")";
    Log::Error("Prefs: " + m_problem + "; playing without saving, the file is left as it is");
    Close();
    m_entries.clear();
    ClearPending();
}

bool SqlitePrefs::LoadReadOnly() {
    // A store in write-ahead mode needs a shared-memory file beside it even to be read; where
    // none can be made the file is read as it stands (its last whole checkpoint).
    for (bool immutable : {false, true}) {
        const bool read = OpenReadOnly(immutable) && Load();
        if (read) {
            Close();
            return true;
        }
        if (!immutable) Close();
        m_entries.clear();
        ClearPending();
    }
    return false;
}

bool SqlitePrefs::OpenReadOnly(bool immutable) {
    if (!immutable) return sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    std::string uri = "file:";
    for (char c : m_path.string()) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    uri += "?mode=ro&immutable=1";
    return sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
}

SqlitePrefs::~SqlitePrefs() { Close(); }

bool SqlitePrefs::Open() {
    // A missing file becomes an empty store; an existing one is only read until the first save.
    if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_db, 250);
    // Full syncs: a process killed mid-save leaves the previous commit. The journal mode is left
    // as the file has it until the first save (see Save).
    return Exec("PRAGMA synchronous=FULL") &&
           Exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
}

bool SqlitePrefs::Load() {
    Statement select(m_db, "SELECT key, type, value FROM entries");
    if (!select.ok()) return false;
    std::vector<std::pair<std::string, std::string>> unreadable;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        std::string key = ColumnText(s, 0);
        const int type = sqlite3_column_int(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        if (type == TYPE_INT && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                m_entries[key] = static_cast<int32_t>(v);
                continue;
            }
        } else if (type == TYPE_FLOAT && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // A value past float's range is as unreadable as a wrong type.
            if (std::optional<float> f = NarrowToFloat(sqlite3_column_double(s, 2))) {
                m_entries[key] = *f;
                continue;
            }
        } else if (type == TYPE_FLOAT && storage == SQLITE_NULL) {
            m_entries[key] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (type == TYPE_STRING && storage != SQLITE_NULL) {
            m_entries[key] = ColumnText(s, 2);
            continue;
        }
        // Kept as it stands, so the value written over it later does not lose it.
        const void* raw = sqlite3_column_blob(s, 2);
        const std::string bytes = raw ? std::string(static_cast<const char*>(raw),
                                                    static_cast<size_t>(sqlite3_column_bytes(s, 2)))
                                      : std::string();
        unreadable.emplace_back(key + BACKUP_SUFFIX, bytes);
        Log::Warning("Prefs: skipping the unreadable entry '" + key + "' in '" + m_path.string() +
                     "'; its value is kept under '" + key + BACKUP_SUFFIX + "'");
    }
    for (auto& [key, bytes] : unreadable) SetString(key, bytes);
    return rc == SQLITE_DONE;
}

bool SqlitePrefs::Save() {
    if (!m_db) return false;
    if (!HasPendingChanges()) return true;
    // A write-ahead log syncs once a commit where the rollback journal syncs three times; a store
    // that cannot keep one (no shared memory on its file system) stays on the rollback journal.
    // In the log a commit is whole once written: a killed process keeps it, so only a power cut
    // may roll back the last commits (never tear one), and the syncs are left to checkpoints.
    if (!m_writeAhead && (m_writeAhead = UseWriteAheadLog())) Exec("PRAGMA synchronous=NORMAL");
    if (!Exec("BEGIN IMMEDIATE")) {
        m_problem = "cannot start saving to '" + m_path.string() + "' (" + LastError() + ")";
        Log::Error("Prefs: " + m_problem + "; the changes stay pending");
        return false;
    }
    if (!WriteChanges() || !Exec("COMMIT")) {
        m_problem = "saving to '" + m_path.string() + "' failed (" + LastError() + ")";
        Exec("ROLLBACK");
        Log::Error("Prefs: " + m_problem + "; the changes stay pending");
        return false;
    }
    m_problem.clear();
    ClearPending();
    return true;
}

bool SqlitePrefs::WriteChanges() {
    if (m_deletedAll && !Exec("DELETE FROM entries")) return false;
    if (!m_deleted.empty()) {
        Statement remove(m_db, "DELETE FROM entries WHERE key = ?1");
        if (!remove.ok()) return false;
        for (const std::string& key : m_deleted)
            if (!remove.BindText(1, key) || !remove.Run()) return false;
    }
    if (!m_dirty.empty()) {
        Statement upsert(m_db,
                         "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        if (!upsert.ok()) return false;
        for (const std::string& key : m_dirty) {
            auto it = m_entries.find(key);
            if (it == m_entries.end()) continue;
            if (!upsert.BindText(1, key) || !BindValue(upsert, 2, 3, it->second) || !upsert.Run()) return false;
        }
    }
    return true;
}

bool SqlitePrefs::Exec(const char* sql) {
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefs::UseWriteAheadLog() {
    // The pragma answers the mode in force, which stays the old one when the change is refused.
    Statement pragma(m_db, "PRAGMA journal_mode=WAL");
    if (!pragma.ok() || sqlite3_step(pragma.get()) != SQLITE_ROW) return false;
    return ColumnText(pragma.get(), 0) == "wal";
}

void SqlitePrefs::Close() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

std::string SqlitePrefs::LastError() const { return m_db ? sqlite3_errmsg(m_db) : "no database"; }

}  // namespace engine

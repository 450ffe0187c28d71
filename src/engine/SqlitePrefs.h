#pragma once
#include <filesystem>
#include <string>

#include "engine/Prefs.h"

struct sqlite3;

namespace engine {

/// The store on disk: `prefs.sqlite3` in a data folder, read whole at open; `Save` commits the
/// changes since the last save in one transaction, so the file always holds one whole save.
/// A file that cannot be opened or read is left untouched: the store logs it and keeps playing
/// from memory (`persistent()` is then false and `Save` answers false). A file that can be read
/// but not written (a read-only or full folder, or a store opened `ReadOnly`) is read, and the
/// game plays on from what it held, saving nothing. A row that does not read as its type is kept
/// byte for byte under its key and `BACKUP_SUFFIX` before the game can write its key anew.
class SqlitePrefs : public Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";
    static constexpr const char* BACKUP_SUFFIX = ".backup";

    /// `ReadOnly`: the file is read, never created or written.
    enum class Access { ReadWrite, ReadOnly };

    /// Opens or creates the file in `folder` (created with its parents when missing).
    explicit SqlitePrefs(const std::filesystem::path& folder, Access access = Access::ReadWrite);
    /// Closes the file; changes not saved are dropped, as with any store.
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool Save() override;
    /// True while backed by the file.
    bool persistent() const { return m_db != nullptr; }
    /// Why the changes are not reaching the file: the folder or file that could not be used at
    /// open, else the latest failed save (cleared by a save that succeeds); empty while they are.
    const std::string& problem() const { return m_problem; }
    const std::filesystem::path& path() const { return m_path; }

private:
    bool Open();
    bool OpenReadOnly(bool immutable);
    bool Load();
    bool LoadReadOnly();
    bool Exec(const char* sql);
    bool UseWriteAheadLog();
    bool WriteChanges();
    void Close();
    std::string LastError() const;

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    std::string m_problem;
    bool m_writeAhead = false;
};

}  // namespace engine

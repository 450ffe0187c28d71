#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// An advisory lock on a file in a data folder, held while the object lives, so two games on
/// one folder never write its store in turns. The system drops it when the process ends, even
/// when it is killed.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tidewar.lock";

    enum class State {
        Held,        // this process holds the lock
        Busy,        // another process holds it
        Unavailable,  // the lock file cannot be made (a folder that is not writable)
        Refused       // the lock's name is a link or not a plain file: nothing is written through it
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return m_state; }
    /// What went wrong, for `Busy`, `Unavailable` and `Refused`; names the holder's process when
    /// known.
    const std::string& problem() const { return m_problem; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_problem;
};

}  // namespace engine

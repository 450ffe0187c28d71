#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    // Never through a link, never truncated: the name could have been made to point at a file
    // of the player's. Non-blocking, so a pipe under the name cannot stall the open.
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == EISDIR || error == ENXIO) {
            m_state = State::Refused;
            m_problem = "the lock '" + file.string() + "' is a link or not a plain file (" + std::strerror(error) +
                        "); remove it";
        } else {
            m_problem = "the data folder '" + folder.string() + "' is not writable (" + std::strerror(error) + ")";
        }
        return;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        ::close(m_fd);
        m_fd = -1;
        m_state = State::Refused;
        m_problem = "the lock '" + file.string() + "' is not a plain file of its own (a device, a pipe or a second "
                    "name of another file); remove it";
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char holder[32] = {};
        const ssize_t n = ::pread(m_fd, holder, sizeof holder - 1, 0);
        std::string who = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
        who = who.substr(0, who.find('\n'));
        while (!who.empty() && who.back() == ' ') who.pop_back();
        ::close(m_fd);
        m_fd = -1;
        if (error == EWOULDBLOCK) {
            m_state = State::Busy;
            m_problem = "the data folder '" + folder.string() + "' is in use by another game" +
                        (who.empty() ? "" : " (process " + who + ")");
        } else {
            m_problem = "cannot lock '" + file.string() + "' (" + std::strerror(error) + ")";
        }
        return;
    }
    m_state = State::Held;
    // The holder's process, for the message of a second game; the lock does not depend on it.
    // Padded to a fixed width over the last holder's, never truncated.
    std::string pid = std::to_string(::getpid());
    pid.resize(20, ' ');
    pid += '\n';
    (void)!::pwrite(m_fd, pid.data(), pid.size(), 0);
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine

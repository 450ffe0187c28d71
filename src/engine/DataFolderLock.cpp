#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_problem = "the data folder '" + folder.string() + "' is not writable (" + std::strerror(errno) + ")";
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char holder[32] = {};
        const ssize_t n = ::pread(m_fd, holder, sizeof holder - 1, 0);
        std::string who = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
        while (!who.empty() && (who.back() == '\n' || who.back() == ' ')) who.pop_back();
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
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_fd, 0) == 0) (void)!::pwrite(m_fd, pid.data(), pid.size(), 0);
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine

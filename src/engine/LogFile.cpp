#include "engine/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Appended piece by piece: a "'" + text + "'" chain trips a false overflow warning of GCC 12.
std::string Quoted(const std::filesystem::path& path) {
    std::string text(1, '\'');
    text.append(path.string());
    text.push_back('\'');
    return text;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& folder, std::string& problem, uint64_t maxBytes) {
    const std::filesystem::path path = folder / FILE_NAME;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            problem = Quoted(path) + " is not a plain file";
            return nullptr;
        }
        // Renaming moves the entry itself: a link in the previous log's place is replaced, and
        // whatever it pointed at is left alone.
        const std::filesystem::path previous = folder / PREVIOUS_NAME;
        if (::rename(path.c_str(), previous.c_str()) != 0) {
            problem = "cannot keep the previous log as " + Quoted(previous) + " (" + std::strerror(errno) + ")";
            return nullptr;
        }
    }
    // A new file only: a link or a file made in its place meanwhile is never written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = "cannot write " + Quoted(path) + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(fd, maxBytes));
}

LogFile::~LogFile() { ::close(m_fd); }

void LogFile::Write(const std::string& text, LogKind kind) {
    if (m_full) return;
    std::string line = LogSinks::Line(text, kind);
    if (m_written + line.size() > m_maxBytes) {
        m_full = true;
        line = LogSinks::Line("the log file is full; later lines are not kept", LogKind::Warning);
    }
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(m_fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_full = true;  // a full disk: stop trying
            return;
        }
        done += static_cast<size_t>(n);
    }
    m_written += done;
}

}  // namespace engine

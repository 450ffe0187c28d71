#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/LogSinks.h"

namespace engine {

/// The full log of a run in a file of the data folder, the previous run's kept beside it. Never
/// follows a link and never truncates a file: a link or anything but a plain file in the log's
/// place means no log file. Stops at `MAX_BYTES`, saying so in its last line.
class LogFile {
public:
    static constexpr const char* FILE_NAME = "tidewar.log";
    static constexpr const char* PREVIOUS_NAME = "tidewar.log.1";
    static constexpr uint64_t MAX_BYTES = 4u << 20;

    /// The log file in `folder`, the one there before renamed to `PREVIOUS_NAME`; none, with
    /// the reason in `problem`, when it cannot be made.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& folder, std::string& problem,
                                         uint64_t maxBytes = MAX_BYTES);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// One line as the console writes it.
    void Write(const std::string& text, LogKind kind);
    uint64_t written() const { return m_written; }

private:
    LogFile(int fd, uint64_t maxBytes) : m_fd(fd), m_maxBytes(maxBytes) {}
    int m_fd;
    uint64_t m_maxBytes;
    uint64_t m_written = 0;
    bool m_full = false;
};

}  // namespace engine

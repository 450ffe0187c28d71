/*
 * Appends each record to the file and hands it on to the watchers; the file is opened by the first
 * write, not by the constructor.
 */
#include "services/AnalyticsJournal.h"

#include <filesystem>

#include "engine/Log.h"

namespace Drovik {

AnalyticsJournal::AnalyticsJournal(std::string folder) {
    if (!folder.empty()) m_Path = (std::filesystem::path(folder) / FILE).string();
}

void AnalyticsJournal::Write(const std::string& line) {
    if (!m_Path.empty() && !m_Opened) {
        // Set before the open, so a failed open is tried and logged once, not on each line.
        m_Opened = true;
        m_File.open(m_Path, std::ios::app);
        if (!m_File) engine::Log::Error("AnalyticsJournal: cannot open " + m_Path + "; analytics records are not kept");
    }
    if (m_File) {
        m_File << line << '\n';
        m_File.flush();
    }
    for (auto& watcher : m_Watchers) watcher(line);
}

}  // namespace Drovik

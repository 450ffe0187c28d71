#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Drovik {

/// Where the simulated analytics, attribution and social services put what they get: one JSON
/// line each in analytics.jsonl in the data folder. Nothing is written without a data folder;
/// watchers see every line either way.
class AnalyticsJournal {
public:
    static constexpr const char* FILE = "analytics.jsonl";

    /// `folder` empty: no file.
    explicit AnalyticsJournal(std::string folder);
    /// Appends one line (a JSON object's text, without its newline).
    void Write(const std::string& line);
    /// Sees every later line; for tools and tests.
    void Watch(std::function<void(const std::string&)> watcher) { m_Watchers.push_back(std::move(watcher)); }
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
    std::ofstream m_File;
    bool m_Opened = false;
    std::vector<std::function<void(const std::string&)>> m_Watchers;
};

}  // namespace Drovik

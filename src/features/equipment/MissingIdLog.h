#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace Drovik {

/// Reports an id that a table lacks once per kind of row and id: a save written with an older
/// table may ask for it every frame, and one line tells the story.
class MissingIdLog {
public:
    explicit MissingIdLog(std::string table) : m_table(std::move(table)) {}

    void Report(const char* what, int32_t id) const {
        if (!m_reported.emplace(what, id).second) return;
        engine::Log::Warning(m_table + ": no " + what + " with id " + std::to_string(id));
    }

private:
    std::string m_table;
    mutable std::set<std::pair<std::string, int32_t>> m_reported;
};

}  // namespace Drovik

#pragma once
#include <string>
#include <unordered_set>

#include "core/WorldStatic.h"
#include "engine/Log.h"

namespace Drovik {

/// Reports a table row that a stat contributor or aggregator looked for and did not find,
/// once per run: the stats are rebuilt on every change and one line tells the story.
class MissingRowLog {
public:
    static void Report(const std::string& text) {
        if (WorldStatic<Reported>().texts.insert(text).second) engine::Log::Warning(text);
    }

private:
    struct Reported {
        std::unordered_set<std::string> texts;
    };
};

}  // namespace Drovik

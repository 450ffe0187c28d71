#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// A level's end: adds "time" (whole seconds played) and "session_count" (sessions on it).
class ResultLevel : public Level {
public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    Params GetParams() const override;
};

}  // namespace Drovik

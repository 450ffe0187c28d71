#pragma once
#include "services/events/TrackingEventGame.h"

namespace Drovik {

/// A level event: "level" (the level last started) and "user_gem" (the gems as suffix text).
class Level : public TrackingEvent::Game {
public:
    std::string Name() const override { return "LEVEL"; }
    Params GetParams() const override;
};

}  // namespace Drovik

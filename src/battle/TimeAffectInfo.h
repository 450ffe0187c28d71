#pragma once

/// A timed effect's record: how long it lasts.
class TimeAffectInfo {
public:
    virtual ~TimeAffectInfo() = default;
    /// Seconds of game time.
    float timeEffect = 0;
};

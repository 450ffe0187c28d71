#pragma once
#include <memory>
#include <type_traits>

#include "battle/TimeAffectInfo.h"
#include "core/_BaseBehaviour.h"
#include "engine/Time.h"
#include "engine/World.h"

/// A timed battle effect: lives from its record's installation for the record's time of game
/// time, then removes itself from its object.
template <class T>
class TimeAffectController : public Drovik::_BaseBehaviour {
    static_assert(std::is_base_of_v<TimeAffectInfo, T>, "a timed effect's record is a TimeAffectInfo");

public:
    float timeEffect = 0;
    /// Seconds left.
    float timeAffect = 0;
    bool isActive = false;
    std::shared_ptr<T> info;

    /// Stores the record and starts its full time.
    virtual void SetInfo(std::shared_ptr<T> value) {
        info = std::move(value);
        timeAffect = timeEffect = info ? info->timeEffect : 0;
        isActive = true;
    }
    /// Restarts the full time.
    virtual void ResetTime() { timeAffect = timeEffect; }
    bool IsActive() const { return isActive; }

protected:
    void Update() override {
        if (!isActive || timeAffect < 0) return;
        timeAffect -= engine::Time::deltaTime();
        if (timeAffect <= 0) world().Destroy(this);
    }
};

#pragma once

/// A slowing or hastening effect on an object: replaces a delay or a speed while it lasts.
class ISpeedUpTemp {
public:
    virtual ~ISpeedUpTemp() = default;
    virtual float SpeedDecrease(float time) = 0;
};

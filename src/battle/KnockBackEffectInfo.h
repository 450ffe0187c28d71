#pragma once

/// A push that holds the mover.
class KnockBackEffectInfo {
public:
    /// Units per second along the world x axis.
    float speed = 0;
};

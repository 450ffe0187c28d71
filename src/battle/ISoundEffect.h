#pragma once

/// Plays a shooter's shot sound.
class ISoundEffect {
public:
    virtual ~ISoundEffect() = default;
    virtual void ShootSound() = 0;
};

#pragma once

class RealDamge;

/// Something that takes hits. The record is read-only: each target gets its own copy.
class IHit {
public:
    virtual ~IHit() = default;
    virtual void Hit(const RealDamge& damge) = 0;
};

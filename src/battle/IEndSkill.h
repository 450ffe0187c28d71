#pragma once

/// Told when a skill effect on its object ends.
class IEndSkill {
public:
    virtual ~IEndSkill() = default;
    virtual void EndSkill() = 0;
};

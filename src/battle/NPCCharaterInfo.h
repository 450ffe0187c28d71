#pragma once

/// An NPC mover's numbers: how far it looks for targets and how fast it goes.
struct NPCCharaterInfo {
    float targetRange = 0;
    float speed = 0;

    NPCCharaterInfo operator+(const NPCCharaterInfo& o) const { return {targetRange + o.targetRange, speed + o.speed}; }
    NPCCharaterInfo operator-(const NPCCharaterInfo& o) const { return {targetRange - o.targetRange, speed - o.speed}; }
    NPCCharaterInfo operator*(const NPCCharaterInfo& o) const { return {targetRange * o.targetRange, speed * o.speed}; }
    /// Zeros when divided by 0.
    NPCCharaterInfo operator/(float f) const {
        if (f == 0) return {};
        return {targetRange / f, speed / f};
    }
    bool operator==(const NPCCharaterInfo&) const = default;
};

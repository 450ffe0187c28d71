#pragma once
#include <string>
#include <vector>

namespace engine {

/// One animation of a skeleton: its length and the named events it fires (an "Attack" event is
/// where a hit lands). Events are kept sorted by time.
struct SkeletonClip {
    struct Event {
        std::string name;
        float time = 0;  // seconds from the clip's start, within 0..duration
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    std::string name;
    float duration = 0;
    std::vector<Event> events;
};

}  // namespace engine

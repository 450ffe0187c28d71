#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/SkeletonClip.h"

namespace engine {

/// A skeleton asset: its animations, its bones' scales and its size. Read from data
/// (`data/skeletons.json`) or built in code (tests script clips this way).
struct SkeletonData {
    struct Bone {
        float scaleX = 1;
        float scaleY = 1;
    };

    std::string name;
    float width = 0;
    float height = 0;
    std::unordered_map<std::string, Bone> bones;

    /// Adds or replaces the clip of the same name; events are sorted by time.
    SkeletonData& AddAnimation(SkeletonClip clip);
    /// A clip with one event per (name, time) pair.
    SkeletonData& AddAnimation(const std::string& clipName, float duration,
                               std::vector<std::pair<std::string, float>> events = {});
    const SkeletonClip* FindAnimation(const std::string& clipName) const;
    const std::vector<SkeletonClip>& animations() const { return m_clips; }
    const Bone* FindBone(const std::string& boneName) const;

    /// {"width": w, "height": h, "bones": {name: {"scaleX": x, "scaleY": y}},
    ///  "animations": {name: {"duration": s, "events": [{"name": n, "time": t}]}}}.
    /// nullptr when malformed (an event outside its clip's duration included).
    static std::shared_ptr<SkeletonData> FromJson(const std::string& name, const nlohmann::json& entry);

private:
    std::vector<SkeletonClip> m_clips;
};

}  // namespace engine

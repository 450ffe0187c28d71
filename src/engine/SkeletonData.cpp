/*
 * Stores a skeleton's clips and bones and builds them from JSON. FromJson fills a fresh object and
 * passes every clip through AddAnimation, the one place that sorts events and keeps clip names
 * unique. A fault in a required value gives up the whole object, so callers get either a complete
 * skeleton or nullptr.
 */
#include "engine/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/JsonValues.h"

namespace engine {

SkeletonData& SkeletonData::AddAnimation(SkeletonClip clip) {
    // The sort is stable, so events sharing a time keep the order in which they were given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const SkeletonClip::Event& a, const SkeletonClip::Event& b) { return a.time < b.time; });
    for (auto& existing : m_clips)
        if (existing.name == clip.name) {
            // Replacing in place keeps the clip's position in the list and leaves the other clips
            // where they are.
            existing = std::move(clip);
            return *this;
        }
    // Growing the vector can move the clips, so a pointer from FindAnimation must not be kept
    // across an addition.
    m_clips.push_back(std::move(clip));
    return *this;
}

SkeletonData& SkeletonData::AddAnimation(const std::string& clipName, float duration,
                                         std::vector<std::pair<std::string, float>> events) {
    SkeletonClip clip{clipName, duration, {}};
    for (auto& [eventName, time] : events) {
        SkeletonClip::Event event;
        // The list was taken by value, so its names can be moved out without touching the caller's
        // strings.
        event.name = std::move(eventName);
        event.time = time;
        clip.events.push_back(std::move(event));
    }
    return AddAnimation(std::move(clip));
}

// Searches the list in order and stays silent on a miss; callers that want a log entry write it
// themselves.
const SkeletonClip* SkeletonData::FindAnimation(const std::string& clipName) const {
    for (const auto& clip : m_clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

const SkeletonData::Bone* SkeletonData::FindBone(const std::string& boneName) const {
    auto it = bones.find(boneName);
    return it == bones.end() ? nullptr : &it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& name, const nlohmann::json& entry) {
    if (!entry.is_object()) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    // A missing width or height keeps the default of 0, while one that is present but cannot be
    // read rejects the skeleton.
    if (entry.contains("width") && !ReadFloat(entry["width"], data->width)) return nullptr;
    if (entry.contains("height") && !ReadFloat(entry["height"], data->height)) return nullptr;
    if (entry.contains("bones")) {
        const auto& bones = entry["bones"];
        if (!bones.is_object()) return nullptr;
        for (auto it = bones.begin(); it != bones.end(); ++it) {
            if (!it.value().is_object()) return nullptr;
            Bone bone;
            if (it.value().contains("scaleX") && !ReadFloat(it.value()["scaleX"], bone.scaleX)) return nullptr;
            if (it.value().contains("scaleY") && !ReadFloat(it.value()["scaleY"], bone.scaleY)) return nullptr;
            // A bone that names only one scale keeps 1 for the other.
            data->bones[it.key()] = bone;
        }
    }
    if (entry.contains("animations")) {
        const auto& clips = entry["animations"];
        if (!clips.is_object()) return nullptr;
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            const auto& c = it.value();
            SkeletonClip clip{it.key(), 0, {}};
            // The duration is required. Zero is accepted, and the animation state has its own
            // branch for such clips.
            if (!c.is_object() || !c.contains("duration") || !ReadFloat(c["duration"], clip.duration) ||
                clip.duration < 0)
                return nullptr;
            if (c.contains("events")) {
                if (!c["events"].is_array()) return nullptr;
                for (const auto& e : c["events"]) {
                    SkeletonClip::Event ev;
                    // Both ends of the clip are allowed: with a duration of 1.5, an event at 1.5
                    // is kept and one at 1.6 rejects the whole skeleton.
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                        !ReadFloat(e["time"], ev.time) || ev.time < 0 || ev.time > clip.duration)
                        return nullptr;
                    ev.name = e["name"].get<std::string>();
                    // The extra values are optional and read leniently: an int given as 2.5 or as
                    // text leaves intValue at 0 instead of rejecting the skeleton.
                    if (e.contains("int") && e["int"].is_number_integer()) ev.intValue = e["int"].get<int>();
                    if (e.contains("float")) ReadFloat(e["float"], ev.floatValue);
                    if (e.contains("string") && e["string"].is_string()) ev.stringValue = e["string"].get<std::string>();
                    clip.events.push_back(std::move(ev));
                }
            }
            data->AddAnimation(std::move(clip));
        }
    }
    return data;
}

}  // namespace engine

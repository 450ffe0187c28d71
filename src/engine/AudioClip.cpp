/*
 * Builds a clip from its data entry, refusing a missing, unreadable or negative length; zero is
 * accepted.
 */
#include "engine/AudioClip.h"

#include <nlohmann/json.hpp>

#include "engine/JsonValues.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromJson(const std::string& name, const nlohmann::json& entry) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The order matters: operator[] on a const json needs an object that holds the key.
    if (!entry.is_object() || !entry.contains("length") || !ReadFloat(entry["length"], clip->length) ||
        clip->length < 0)
        return nullptr;
    return clip;
}

}  // namespace engine

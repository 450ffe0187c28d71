#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A sound asset; headless we only know its length. Shared and compared by identity.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds

    /// {"length": seconds}; nullptr when malformed.
    static std::shared_ptr<AudioClip> FromJson(const std::string& name, const nlohmann::json& entry);
};

}  // namespace engine

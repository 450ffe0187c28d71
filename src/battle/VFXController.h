#pragma once
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

/// An object's own effects: the particle effect it leaves behind when it dies, and a table of
/// named effect templates.
class VFXController : public engine::Component {
public:
    /// Effect template names by key; filled by templates.
    std::unordered_map<std::string, std::string> dicVFX;
    /// The template played last.
    std::string vfxSource;
    engine::Ref<engine::ParticleSystem> deadEffect;

    /// Detaches the death effect from its parent, so it outlives the object, and plays it.
    /// Once played it goes back under its owner (a pooled ship keeps its effect), or is
    /// destroyed when the owner is gone.
    void PlayDeadEffect();
    /// A clone of the keyed template 3 units along the world forward axis from `position`,
    /// with the template's rotation; nullptr (logged) for an unknown key.
    engine::Node* PlayEffect(const std::string& key, engine::Vector3 position);
};

#pragma once
#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace Drovik {

/// The one entry point for run-time objects: clones from a template (a name registered with
/// the world's `engine::Templates`) through that template's pool, and recycles into it. A
/// clone comes back in its template's state (transform, flags, `IPoolReset` components).
/// "The template's place" is that of the scene node the template is bound to; a template
/// without one has no place, and those clones stand at the origin.
class TemplateHelper {
public:
    /// Checks the template; an empty or unknown name only logs that the template is empty.
    static void SetUpTemplate(const std::string& templateName);
    /// The same, with `initNumber` instances made ahead (inactive, in the pool).
    static void SetUpTemplate(const std::string& templateName, int32_t initNumber);

    /// An instance at the world origin, without rotation; nullptr (logged) for an unknown name.
    static engine::Node* Clone(const std::string& templateName);
    static engine::Node* Clone(const std::string& templateName, engine::Node* parent);
    /// `Clone`, answering the instance's component T (nullptr when it has none).
    template <class T>
    static T* Clone(const std::string& templateName) {
        engine::Node* instance = Clone(templateName);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    /// At the template's world position and rotation.
    static engine::Node* CloneTransform(const std::string& templateName);
    /// Under the template's parent, with its world position and rotation, local scale, and its
    /// rectangle's anchored position (with depth) and size.
    static engine::Node* CloneRectLayout(const std::string& templateName);
    /// `Clone`, with the instance's sprite renderer showing the template's picture.
    static engine::Node* CloneRenderer(const std::string& templateName);

    /// Returns an instance to its pool, inactive; never destroys it. An object no pool made is
    /// only deactivated (and logged): it leaves play all the same.
    static void Destroy(engine::Node* obj);
    static void Destroy(engine::Component* obj);
};

}  // namespace Drovik

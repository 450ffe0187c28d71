#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class World;

/// Base of everything that lives in a world and can be destroyed: nodes and components.
/// Owned by `std::shared_ptr` (the scene owns roots, a node its children and components);
/// everyone else holds a `Ref`.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique within the process; a node and its transform share one.
    int32_t GetInstanceID() const { return m_instanceId; }
    /// True from the `Destroy` call on: queries skip it, `Ref`s read it as gone.
    bool destroying() const { return m_destroying; }

protected:
    Object();

private:
    friend class World;
    friend class Node;
    friend class Templates;
    int32_t m_instanceId;
    bool m_destroying = false;
    bool m_finished = false;  // OnDestroy has run; freeing may still wait for the frame's end
};

}  // namespace engine

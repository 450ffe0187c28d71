#pragma once
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class Transform;
class World;
class Collider2D;
struct Collision2D;

/// Base of every behaviour attached to a node. Hooks run only while the component is enabled
/// and its node is active in the hierarchy; none but `Awake` and `OnEnable` runs before `Start`.
class Component : public Object {
public:
    ~Component() override = default;

    // --- lifecycle hooks (override what you need) ---
    // The frame hooks' defaults mark the component as lacking them, so the world's frame walks
    // leave it out from then on: an override must not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { m_lacksHooks |= HOOK_FIXED_UPDATE; }
    virtual void Update() { m_lacksHooks |= HOOK_UPDATE; }
    virtual void LateUpdate() { m_lacksHooks |= HOOK_LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    /// A primary press over no UI that hit this node's collider.
    virtual void OnPointerDown() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // --- state ---
    bool enabled() const { return m_enabled; }
    /// Runs `OnEnable`/`OnDisable` when the node is active in the hierarchy.
    void SetEnabled(bool value);
    /// Enabled, node active in the hierarchy, and not destroying.
    bool isActiveAndEnabled() const { return m_activeAndEnabled && !destroying(); }
    bool started() const { return m_started; }

    /// The owning node; valid as long as the component itself.
    Node* node() const { return m_node; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    /// Other components of the same node, by C++ type (see `Node`).
    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class Node;
    friend class World;
    friend class Templates;
    Node* m_node = nullptr;
    bool m_enabled = true;
    // Lifecycle bookkeeping: which hooks have run.
    bool m_awoken = false;
    bool m_activeAndEnabled = false;
    bool m_started = false;
    bool m_startQueued = false;
    // Components added after the node was built are removed when a pool recycles it.
    bool m_fromTemplate = false;
    static constexpr uint8_t HOOK_FIXED_UPDATE = 1;
    static constexpr uint8_t HOOK_UPDATE = 2;
    static constexpr uint8_t HOOK_LATE_UPDATE = 4;
    uint8_t m_lacksHooks = 0;
};

}  // namespace engine

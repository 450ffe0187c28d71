#pragma once
#include "engine/Component.h"
#include "engine/IPoolReset.h"

/// Stands its object upright as it starts, whatever its parent's rotation.
class ExplosionController : public engine::Component, public engine::IPoolReset {
public:
    void OnPoolReset() override { m_stood = false; }

protected:
    /// Its first frame is its start, for every life a pooled explosion has.
    void Update() override;

private:
    bool m_stood = false;
};

#pragma once
#include "core/IAutoDestroy.h"
#include "engine/Component.h"
#include "engine/IPoolReset.h"
#include "engine/Ref.h"

namespace Drovik {

/// Recycles its object once the object's `IAutoDestroy` has reported "may go" for longer than
/// its `TimeCountDestroy`, counted in scaled time; the count pauses while it reports otherwise.
/// On a child node it recycles the parent (the template's root holding the child). A pooled
/// instance handed out again starts counting from 0.
class AutoDestroy : public engine::Component, public engine::IPoolReset {
public:
    /// The `IAutoDestroy` of the same object, looked up until found.
    engine::Ref<IAutoDestroy> autoDestroy;
    float timeCount = 0;

    void Start() override { timeCount = 0; }
    void Update() override;
    void OnPoolReset() override { timeCount = 0; }
};

}  // namespace Drovik

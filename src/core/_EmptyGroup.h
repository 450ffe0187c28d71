#pragma once
#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

/// The minimal shape of a group: stores itself in `Pool` under its own type.
class _EmptyGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<engine::Node> emptyObject;
    engine::Ref<engine::Node> emptyTransform;

    void LocateGroup() override { Pool::Set<_EmptyGroup>(this); }
};

}  // namespace Drovik

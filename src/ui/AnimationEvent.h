#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

/// Calls `action` on `owner` at each animation event named `function` of the animator on the
/// owner's own object, for as long as the owner lives; nothing when the object has no animator.
template <class T>
void OnAnimationEvent(T& owner, std::string function, void (T::*action)()) {
    engine::Animator* animator = owner.node()->template GetComponent<engine::Animator>();
    if (!animator) return;
    animator->onEvent.AddListener([self = engine::Ref<T>(&owner), function = std::move(function), action](
                                      const std::string& fired) {
        if (T* target = self.get(); target && fired == function) (target->*action)();
    });
}

}  // namespace Drovik

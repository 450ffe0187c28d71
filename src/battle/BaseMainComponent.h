#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik::Base::Controller {

/// A component driving a main component of type T on its own object.
template <class T>
class BaseMainComponent : public Drovik::_BaseBehaviour {
public:
    engine::Ref<T> main;

    /// The stored one, or the T of the own object (kept once found).
    T* Main() {
        if (!main && node()) main = engine::Ref<T>(node()->template GetComponent<T>());
        return main.get();
    }
};

}  // namespace Drovik::Base::Controller

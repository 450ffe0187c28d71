#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/EventParam.h"

namespace Drovik {

/// A callback of the `Observer` hub, taking one untyped argument. Copies are the same callback
/// (they compare equal), so keep the object you added and pass it again to remove it.
class CallBackObserver {
public:
    using Function = std::function<void(const EventParam::Value& data)>;

    CallBackObserver() = default;
    CallBackObserver(Function fn)  // NOLINT: made from a lambda where one is expected
        : m_fn(fn ? std::make_shared<const Function>(std::move(fn)) : nullptr) {}

    void operator()(const EventParam::Value& data) const {
        if (m_fn) (*m_fn)(data);
    }
    explicit operator bool() const { return m_fn != nullptr; }
    bool operator==(const CallBackObserver& other) const { return m_fn == other.m_fn; }

private:
    std::shared_ptr<const Function> m_fn;
};

}  // namespace Drovik

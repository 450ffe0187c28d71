#pragma once
#include <functional>
#include <memory>

#include "engine/HttpRequest.h"
#include "engine/Routine.h"
#include "engine/WaitUntil.h"

namespace Drovik {

/// Waits for `request`'s answer and hands it to `done`, unless the module that `alive` points
/// at is gone by then (the module nulls the pointer in its destructor).
template <class Module>
engine::Routine HttpFetch(std::shared_ptr<Module*> alive, std::shared_ptr<engine::HttpRequest> request,
                          std::function<void(const engine::HttpRequest&)> done) {
    // The frame's parameter keeps the request alive; a shared handle copied into a temporary of
    // the awaited expression is released twice by GCC 12's coroutines.
    const engine::HttpRequest* waited = request.get();
    co_await engine::WaitUntil([waited] { return waited->done(); });
    if (*alive) done(*request);
}

}  // namespace Drovik

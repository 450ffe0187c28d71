/*
 * Defers advertisement callbacks to the main thread dispatcher, so they run outside the call that
 * reported the result.
 */
#include "services/AdsStateData.h"

#include "engine/Log.h"
#include "services/MainThreadDispatcher.h"

namespace Drovik {

AdsStateData::Callback AdsStateData::SafeInvoke(const Callback& callback, const AdsEventArgs& param) {
    // Callback and result are captured by copy, so the caller may clear or overwrite its own
    // before the queue runs.
    if (callback) MainThreadDispatcher::Current().Enqueue([callback, param] { callback(param); });
    return {};
}

std::function<void()> AdsStateData::SafeInvoke(const std::function<void()>& action) {
    if (action) MainThreadDispatcher::Current().Enqueue(action);
    return {};
}

void AdsStateData::DebugLog(const std::string& text) { engine::Log::Info(text); }

}  // namespace Drovik

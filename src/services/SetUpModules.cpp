// The two SDK set-up modules: each records how its start ended before the caller hears it.
#include "engine/Log.h"
#include "services/MainThreadDispatcher.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"

namespace Drovik {

// Drives two SDK starts as small state machines whose state lives in a shared block, captured by
// the SDK's answer so that it can outlast the module. The analytics start keeps one replaceable
// callback in that block and calls it directly. The social start binds its callback to the attempt
// and queues it on the main-thread dispatcher, so it runs after Init has returned.
void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
    std::shared_ptr<Shared> shared = m_Shared;
    shared->callback = std::move(callback);
    auto answer = [](Shared& s, bool ready) {
        if (s.callback) s.callback(ready);
    };
    switch (shared->state) {
        case SdkState::FailInit:
            engine::Log::Error("Firebase set-up already failed");
            answer(*shared, false);
            return;
        case SdkState::Initialized:
            engine::Log::Error("Firebase is already initialised");
            engine::Log::Warning("Firebase app id: " + (m_Sdk ? m_Sdk->AppId() : std::string()));
            answer(*shared, true);
            return;
        // Nothing is answered here: the callback stored above is read from the shared block when
        // the running start ends.
        case SdkState::Initializing:
            engine::Log::Error("Firebase set-up is under way");
            return;
        case SdkState::NotInit:
            break;
    }
    if (!m_Sdk) {
        shared->state = SdkState::FailInit;
        engine::Log::Error("Firebase dependency status: no SDK");
        answer(*shared, false);
        return;
    }
    // Set before the SDK is called: an answer given inside Initialize would otherwise have its
    // final state overwritten.
    shared->state = SdkState::Initializing;
    // Read now and captured by value, so the answer can log it without touching the module.
    const std::string appId = m_Sdk->AppId();
    // The dependency check answers on the main thread.
    m_Sdk->Initialize([shared, appId, answer](bool available) {
        if (available) {
            shared->state = SdkState::Initialized;
            engine::Log::Warning("Firebase app id: " + appId);
        } else {
            shared->state = SdkState::FailInit;
            engine::Log::Error("Firebase dependency status: unavailable");
        }
        answer(*shared, available);
    });
}

void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
    std::shared_ptr<Shared> shared = m_Shared;
    // In this state and the next the new callback is dropped without being called.
    if (shared->state == SdkState::Initialized) {
        engine::Log::Error("Facebook is already initialised");
        return;
    }
    if (shared->state == SdkState::Initializing) {
        engine::Log::Error("Facebook is still initialising");
        return;
    }
    // The state stays NotInit here; only the failed flag and the queued false tell the caller.
    if (!m_Sdk) {
        shared->failed = true;
        engine::Log::Error("Facebook set-up: no SDK");
        if (callback) MainThreadDispatcher::Current().Enqueue([callback] { callback(false); });
        return;
    }
    // The SDK can be up already without this module having started it; the module then adopts that
    // state and still activates the app.
    if (m_Sdk->IsInitialized()) {
        shared->state = SdkState::Initialized;
        shared->failed = false;
        m_Sdk->ActivateApp();
        engine::Log::Info("Facebook set-up done");
        if (callback) MainThreadDispatcher::Current().Enqueue([callback] { callback(true); });
        return;
    }
    shared->state = SdkState::Initializing;
    // Held weakly so that a callback stored by the SDK does not keep the SDK itself alive.
    std::weak_ptr<ISocialSdk> weak = m_Sdk;
    // The SDK's own answer is ignored: success means that it still exists and reports itself
    // initialised, the same test IsReady uses.
    m_Sdk->Initialize([shared, weak, callback = std::move(callback)](bool) {
        auto sdk = weak.lock();
        const bool ready = sdk && sdk->IsInitialized();
        if (ready) {
            shared->state = SdkState::Initialized;
            shared->failed = false;
            sdk->ActivateApp();
        } else {
            // Going back to NotInit is what lets a later Init pass the two checks at the top and
            // try again.
            shared->state = SdkState::NotInit;
            shared->failed = true;
            engine::Log::Error("Facebook set-up failed");
        }
        const std::string appId = sdk ? sdk->AppId() : std::string();
        engine::Log::Warning("Facebook SDK version: " + (sdk ? sdk->SdkVersion() : std::string()));
        engine::Log::Warning("Facebook app id: " + (appId.find_first_not_of(" \t\r\n") == std::string::npos
                                                        ? std::string("null") : appId));
        if (callback) MainThreadDispatcher::Current().Enqueue([callback, ready] { callback(ready); });
    });
}

}  // namespace Drovik

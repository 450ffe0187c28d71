#pragma once
#include <functional>
#include <string>

namespace Drovik {

/// The store's in-app review prompt. Answers come through the main-thread dispatcher.
class IReviewSdk {
public:
    enum class ErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
    /// What a request hands back: the prompt to launch, valid while `id` is not 0.
    struct ReviewInfo {
        int id = 0;
    };

    virtual ~IReviewSdk() = default;
    /// Asks for a prompt; `done` hears an error code or the prompt.
    virtual void RequestReviewFlow(std::function<void(ErrorCode, ReviewInfo)> done) = 0;
    /// Shows the prompt; `done` hears how it ended (the player's answer is never told).
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode)> done) = 0;
    /// How many prompts were shown.
    virtual int launches() const = 0;

    static const char* Name(ErrorCode code) {
        switch (code) {
            case ErrorCode::NoError: return "NoError";
            case ErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
            case ErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
            default: return "ErrorLaunchingFlow";
        }
    }
};

}  // namespace Drovik

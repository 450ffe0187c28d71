#pragma once
#include <string>
#include <utility>

namespace Drovik {

/// The result of loading or showing an advertisement. A rewarded advertisement earns its
/// reward only with a success whose `isSkip` is false (`DONE_NO_SKIP`).
class AdsEventArgs {
public:
    AdsEventArgs(bool isSuccess_, std::string message_) : AdsEventArgs(isSuccess_, std::move(message_), true) {}
    AdsEventArgs(bool isSuccess_, std::string message_, bool isSkip_)
        : message(std::move(message_)), isSuccess(isSuccess_), isSkip(isSkip_) {}

    std::string message;
    bool isSuccess;
    bool isSkip;

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;
};

inline const AdsEventArgs AdsEventArgs::FAIL{false, ""};
inline const AdsEventArgs AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"};
inline const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{false, "Empty ads ID"};
inline const AdsEventArgs AdsEventArgs::DONE{true, ""};
inline const AdsEventArgs AdsEventArgs::DONE_SKIP{true, ""};
inline const AdsEventArgs AdsEventArgs::DONE_NO_SKIP{true, "", false};

}  // namespace Drovik

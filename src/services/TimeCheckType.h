#pragma once

namespace Drovik {

/// Whether the time server is asked: never (every request succeeds at once), always (a failed
/// fetch is a failure), or asked with a failed fetch still reported as a success.
enum class TimeCheckType { AllOffline = 0, AllOnline = 1, Mix = 2 };

}  // namespace Drovik

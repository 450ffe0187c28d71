#pragma once

namespace engine {

/// How the device reaches the internet, numbered as the platform reports it.
enum class NetworkReachability : int { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

}  // namespace engine

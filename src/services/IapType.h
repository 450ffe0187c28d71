#pragma once
#include <cstdint>

namespace Drovik {

/// How the store keeps a product: a consumable is used up by its confirmation, a
/// non-consumable stays owned (and restorable).
enum class IapType : int32_t { Consume = 0, NonConsume = 1, Subscription = 2 };

}  // namespace Drovik

#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/BigInteger.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

/// How the aggregators gather and apply their contributors. A factor m means × m / 100; a run
/// of factors applies them one after another in scene order, each step multiplying first and
/// dividing by 100 (truncating for integers), so the order can change the last digits. A
/// contributor destroyed since it was gathered is skipped.
class StatContributors {
public:
    /// Every component of kind C on `node` and its descendants, depth first, skipping the
    /// subtrees of descendants inactive by their own flag. The own flags decide, not the
    /// hierarchy state, because the aggregators gather while the scene is still activating.
    template <class C>
    static std::vector<engine::Ref<C>> Collect(const engine::Node* node) {
        std::vector<engine::Ref<C>> out;
        if (node) CollectFrom(*node, out);
        return out;
    }

    template <class C>
    static BigInteger Apply(BigInteger value, const std::vector<engine::Ref<C>>& contributors,
                            BigInteger (C::*factor)() const) {
        for (const auto& ref : contributors)
            if (C* contributor = ref.get()) value = value * (contributor->*factor)() / 100;
        return value;
    }

    template <class C>
    static float Apply(float value, const std::vector<engine::Ref<C>>& contributors, float (C::*factor)() const) {
        for (const auto& ref : contributors)
            if (C* contributor = ref.get()) value = value * (contributor->*factor)() / 100.0f;
        return value;
    }

    /// 32-bit steps; a step beyond the 32-bit range saturates instead of wrapping.
    template <class C>
    static int32_t Apply(int32_t value, const std::vector<engine::Ref<C>>& contributors, int32_t (C::*factor)() const) {
        for (const auto& ref : contributors) {
            C* contributor = ref.get();
            if (!contributor) continue;
            const int64_t step = static_cast<int64_t>(value) * (contributor->*factor)() / 100;
            value = static_cast<int32_t>(std::clamp<int64_t>(step, std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max()));
        }
        return value;
    }

    /// `start` plus every contributor's answer, in order.
    template <class C, class T>
    static T Sum(T start, const std::vector<engine::Ref<C>>& contributors, T (C::*part)() const) {
        for (const auto& ref : contributors)
            if (C* contributor = ref.get()) start = start + (contributor->*part)();
        return start;
    }

private:
    template <class C>
    static void CollectFrom(const engine::Node& node, std::vector<engine::Ref<C>>& out) {
        for (C* contributor : node.GetComponents<C>()) out.emplace_back(contributor);
        for (const auto& child : node.children())
            if (child && !child->destroying() && child->activeSelf()) CollectFrom(*child, out);
    }
};

}  // namespace Drovik

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/RandomPro.h"
#include "core/WorldStatic.h"
#include "engine/Random.h"
#include "engine/Rng.h"

namespace Drovik {

/// Static random helpers: `Sample` and `WeightRandom` draw from the world's shared generator;
/// the shuffles draw from one seedable generator that every seeded call replaces, so an
/// unseeded `Shuffle` after a seeded call continues that seed's sequence.
class RandomUtils {
public:
    /// As `RandomPro::WeightRandom`, drawn from the shared float range 0 to the sum (both ends).
    static int32_t WeightRandom(const std::vector<float>& listWeight) {
        return RandomPro::WeightRandomBy(listWeight,
                                         [](float sum) { return engine::Random::Current().Range(0.0f, sum); });
    }
    /// A random element from the shared generator; a default value for an empty list.
    template <class T>
    static T Sample(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int32_t>(list.size())))];
    }
    /// Re-seeds the shared seedable generator, then answers list[Next(count)].
    template <class T>
    static T SampleWithSeed(const std::vector<T>& list, int32_t seed) {
        engine::Rng& r = Reseed(seed);
        if (list.empty()) return T{};
        return list[static_cast<size_t>(r.Next(static_cast<int32_t>(list.size())))];
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        RandomPro::ShuffleWith(list, rng());
    }
    template <class T>
    static void ShuffleWithSeed(std::vector<T>& list, int32_t seed) {
        RandomPro::ShuffleWith(list, Reseed(seed));
    }

    /// The shared seedable generator, created unseeded on first use.
    static engine::Rng& rng() {
        auto& slot = WorldStatic<State>().rng;
        if (!slot) slot.emplace();
        return *slot;
    }

private:
    struct State {
        std::optional<engine::Rng> rng;
    };
    static engine::Rng& Reseed(int32_t seed) {
        return WorldStatic<State>().rng.emplace(static_cast<uint32_t>(seed));
    }
};

}  // namespace Drovik

#pragma once
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Rng.h"
#include "engine/Vector3.h"

namespace Drovik {

/// A random source of its own: seeded, it repeats its whole sequence for that seed on every
/// run and machine (salvage layouts, market offers); unseeded, it takes its seed from the
/// world's seed source. Create one per use.
class RandomPro {
public:
    RandomPro() = default;
    explicit RandomPro(int32_t seed) : m_RNG(static_cast<uint32_t>(seed)) {}

    bool BinaryChoice() { return m_RNG.Next(0, 2) == 1; }
    /// Both ends included.
    int32_t RangeFromTo(int32_t min, int32_t max) { return m_RNG.Next(min, max + 1); }
    /// Upper end excluded; `min` when `max <= min`.
    int32_t Range(int32_t min, int32_t max) { return m_RNG.Next(min, max); }
    /// (max - min) * r + min with r a [0, 1) double cut to a float, all in float arithmetic.
    float Range(float min, float max);
    /// A point of the cube from -1 to 1 on each axis (not limited to the sphere).
    engine::Vector3 InsideUnitSphere();

    /// An index drawn in proportion to its weight; 0 for an empty list or a draw equal to the sum.
    int32_t WeightRandom(const std::vector<float>& listWeight);
    /// The (key, weight) entry of a map (in the map's own order) picked by `WeightRandom` over its
    /// weights; a default pair for an empty map.
    template <class Map>
        requires requires { typename Map::key_type; typename Map::mapped_type; }
    std::pair<typename Map::key_type, float> WeightRandom(const Map& dictWeight) {
        std::vector<float> weights;
        weights.reserve(dictWeight.size());
        for (const auto& [key, weight] : dictWeight) weights.push_back(static_cast<float>(weight));
        int32_t index = WeightRandom(weights);
        for (const auto& [key, weight] : dictWeight)
            if (index-- == 0) return {key, static_cast<float>(weight)};
        return {};
    }

    /// A random element; a default value for an empty list.
    template <class T>
    T Sample(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(Range(0, static_cast<int32_t>(list.size())))];
    }
    template <class T>
    void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, m_RNG);
    }
    /// A random element that passes `filter`, or a default value when none does.
    template <class T, class Filter>
        requires std::predicate<Filter&, const T&>
    T SampleWhere(const std::vector<T>& list, Filter filter) {
        m_ListIndex.clear();
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) m_ListIndex.push_back(i);
        Shuffle(m_ListIndex);
        for (int32_t i : m_ListIndex)
            if (filter(list[static_cast<size_t>(i)])) return list[static_cast<size_t>(i)];
        return T{};
    }

    // --- the algorithms, shared with the static helpers ---
    /// The weighted walk: `draw(sum)` gives a value from 0 to the weights' sum; the answer is
    /// the first index whose running total exceeds it, else 0.
    template <class Draw>
        requires std::invocable<Draw&, float>
    static int32_t WeightRandomBy(const std::vector<float>& listWeight, Draw draw) {
        float sum = 0;
        for (float w : listWeight) sum += w;
        const float x = static_cast<float>(draw(sum));
        float running = 0;
        for (size_t i = 0; i < listWeight.size(); ++i) {
            running += listWeight[i];
            if (running > x) return static_cast<int32_t>(i);
        }
        return 0;
    }
    /// For i from the count down to 2, swaps the elements at Next(i) and i - 1.
    template <class T>
    static void ShuffleWith(std::vector<T>& list, engine::Rng& rng) {
        using std::swap;
        for (int32_t i = static_cast<int32_t>(list.size()); i > 1; --i) {
            const int32_t j = rng.Next(i);
            swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
        }
    }

private:
    engine::Rng m_RNG;
    std::vector<int32_t> m_ListIndex;
};

}  // namespace Drovik

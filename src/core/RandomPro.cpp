#include "core/RandomPro.h"

namespace Drovik {

float RandomPro::Range(float min, float max) {
    const float r = static_cast<float>(m_RNG.NextDouble());
    return (max - min) * r + min;
}

engine::Vector3 RandomPro::InsideUnitSphere() {
    // Drawn one after another: the order of the three draws is part of the sequence.
    const float a = static_cast<float>(m_RNG.NextDouble());
    const float b = static_cast<float>(m_RNG.NextDouble());
    const float c = static_cast<float>(m_RNG.NextDouble());
    return {2 * a - 1, 2 * b - 1, 2 * c - 1};
}

int32_t RandomPro::WeightRandom(const std::vector<float>& listWeight) {
    return WeightRandomBy(listWeight, [this](float sum) { return Range(0.0f, sum); });
}

}  // namespace Drovik

#include <benchmark/benchmark.h>

#include <string>

#include "core/BigInteger.h"
#include "core/NumberHelper.h"

// Magnitudes from a starting wave's gold to the last two-letter suffix (ZZ reaches 10^2108) and
// past it, where the text is the plain digits.
namespace {

Drovik::BigInteger Value(int64_t exponent) {
    // 1234567... scaled, so the mantissa has both decimals set.
    return Drovik::BigInteger::Pow(10, static_cast<int>(exponent)) / 81 * 100;
}

void BM_ToStringValue(benchmark::State& state) {
    const Drovik::BigInteger value = Value(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Drovik::NumberHelper::ToStringValue(value));
}
BENCHMARK(BM_ToStringValue)->Arg(3)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(2200);

void BM_ToBigInt(benchmark::State& state) {
    const std::string text = Drovik::NumberHelper::ToStringValue(Value(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Drovik::NumberHelper::ToBigInt(text));
}
BENCHMARK(BM_ToBigInt)->Arg(3)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(2200);

}  // namespace

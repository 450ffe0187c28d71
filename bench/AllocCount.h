#pragma once
// Counts the C++ allocations of the whole benchmark binary, for the benchmarks that promise none
// in their loop ("allocsPerFrame").
namespace benchalloc {

long Count();

}  // namespace benchalloc

#pragma once

// The benchmarks' count of heap allocations: a program that links fox_bench replaces the global
// operator new with one that counts, so a timed loop can report what it allocated.
namespace fox::bench {

long long Allocations();

}  // namespace fox::bench

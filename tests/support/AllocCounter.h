// Counts global heap allocations so tests and benchmarks can check that steady-state frames
// allocate nothing. The counting operator new lives in AllocCounter.cpp.
#pragma once

#include <cstdint>

namespace testing_support {

std::uint64_t AllocationCount();

// Counts the allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start; }

private:
    std::uint64_t start;
};

}  // namespace testing_support

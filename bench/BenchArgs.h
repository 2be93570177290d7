// Command line shared by the bench programs: `--short` asks for the quick run that CTest makes
// (the Google Benchmark runs are skipped); every other argument goes to Google Benchmark.
#pragma once

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Runs the registered Google Benchmarks unless `--short` is given; returns whether it was.
inline bool RunBenchmarksUnlessShort(int argc, char** argv) {
    bool quick = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            quick = true;
        else
            args.push_back(argv[i]);
    }
    if (!quick) {
        int n = static_cast<int>(args.size());
        benchmark::Initialize(&n, args.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return quick;
}

}  // namespace bench

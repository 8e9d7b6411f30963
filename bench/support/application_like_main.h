#pragma once

#include "core/utils/local_time_zone.h"

#include <benchmark/benchmark.h>

// A benchmark's entry point, set up as the application's own start sets up the process, so that the
// figures are those of the program a user runs.
#define VEXLOW_BENCHMARK_MAIN()                                                                              \
    int main(int argc, char** argv) {                                                                        \
        vexlow::readLocalTimeZoneOnce();                                                                     \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                              \
            return 1;                                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }

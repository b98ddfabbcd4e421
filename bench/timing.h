// Stopwatch for the benchmarks.
#pragma once

#include <chrono>

namespace bench {

template <class Work>
double MillisecondsOf(Work&& work) {
    // A steady clock, so that setting the system time during the work can't distort the
    // difference.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

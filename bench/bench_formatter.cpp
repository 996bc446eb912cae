// Benchmark of FormatiereMitDezimalstellen.
#include <benchmark/benchmark.h>

#include "app/Formatting.h"

namespace {

// Times one call of FormatiereMitDezimalstellen with 4 decimals and true as its third argument.
void BM_FormatiereMitDezimalstellen(benchmark::State& state) {
    const double values[] = {0.0,          1234.5678,        -0.00004, 17.320508075688775,
                             -1234567.891, 90.00000010283999};
    std::size_t i = 0;
    for (auto _ : state) {
        // i % 6 visits all six values in turn, so zero, negatives, tiny and long fractions share
        // the time.
        benchmark::DoNotOptimize(FormatiereMitDezimalstellen(values[i % 6], 4, true));
        ++i;
    }
}
BENCHMARK(BM_FormatiereMitDezimalstellen);

}  // namespace

#include "playtest/bench/BoxBench.h"

#include <benchmark/benchmark.h>

namespace {

/// The time is that of one frame of the engine. `overBullet` should stay at or below 0.9.
void FrameWithAwakeBoxes(benchmark::State& state) {
    for (auto _ : state) {
        const BoxTimings timings = MeasureBoxes(static_cast<int>(state.range(0)));
        state.SetIterationTime(timings.engineSeconds);
        state.counters["bulletMs"] = timings.bulletSeconds * 1000;
        state.counters["overBullet"] = timings.Ratio();
    }
}

} // namespace

BENCHMARK(FrameWithAwakeBoxes)->Arg(500)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

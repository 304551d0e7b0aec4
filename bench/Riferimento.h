#pragma once
// The baseline every benchmark is read against: copying the 524,288 bytes of an image.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace quorvin::banco {

inline void BM_CopiaImmagine(benchmark::State& state) {
  constexpr std::size_t dimensione = 524288;
  std::vector<char> sorgente(dimensione, 'x'), destinazione(dimensione);
  for (auto _ : state) {
    std::memcpy(destinazione.data(), sorgente.data(), dimensione);
    benchmark::DoNotOptimize(destinazione.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(dimensione));
}
BENCHMARK(BM_CopiaImmagine);

}  // namespace quorvin::banco

// zentavo_bench: how long the program's paints, compositing and analyses
// take, each beside a plain fill measured in the same run.
#include <benchmark/benchmark.h>

#include "app/support/huge_pixel_pages.h"
#include "bench_suites.h"

int main(int argc, char** argv) {
  // The surfaces of the programs, measured as the programs allocate them.
  zentavo::UseHugePixelPages();
  zentavo::bench::RegisterWindowPaintBenchmarks();
  zentavo::bench::RegisterScreenBenchmarks();
  zentavo::bench::RegisterArchiveBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

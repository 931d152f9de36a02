#pragma once

// The groups of benchmarks of zentavo_bench, registered by its main.
namespace zentavo::bench {

void RegisterWindowPaintBenchmarks();
void RegisterScreenBenchmarks();
void RegisterArchiveBenchmarks();

}  // namespace zentavo::bench

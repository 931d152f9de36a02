#pragma once

// The TestedNumber one step up or down, wrapping between 42 and 1 as
// "Number UP" and "Number DOWN" step it.
namespace zentavo {

constexpr int NextTestedNumber(int n) { return n > 41 ? 1 : n + 1; }
constexpr int PreviousTestedNumber(int n) { return n < 2 ? 42 : n - 1; }

}  // namespace zentavo

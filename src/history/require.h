#pragma once

namespace zentavo {

// Stops the program with what when holds is false, in every build type. For
// an invariant whose breach would give a wrong figure or touch the journal;
// a check meant only for developers stays an assert, which the sanitize
// build evaluates.
void Require(bool holds, const char* what);

}  // namespace zentavo

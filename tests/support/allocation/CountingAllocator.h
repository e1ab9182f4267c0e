#pragma once
// Counts every allocation of the program that links this library, for tests and benchmarks that
// show a step allocates nothing. Linking it replaces the program's global new and delete.

namespace Brindlemoor::Testing {

// Allocations through new since the program started.
long AllocationCount();

} // namespace Brindlemoor::Testing

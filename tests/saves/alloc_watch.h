// The largest single heap allocation made while watching, seen by this program's own operator
// new; kept apart so that nothing inlines it.
#pragma once

#include <cstddef>

void WatchAllocations(bool on); // on: starts again from nothing
std::size_t LargestAllocation();

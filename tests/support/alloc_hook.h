// This program's heap allocations, seen by its replaced operator new: how many were made, and the
// largest one made while watching. Linked only into the programs that measure them.
#pragma once

#include <cstddef>

long long AllocationCount();
void WatchAllocations(bool on); // on: the largest starts again from nothing
std::size_t LargestAllocation();

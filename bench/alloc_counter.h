// Heap allocations made by this program so far, counted by its replaced operator new.
#pragma once

long long AllocationCount();

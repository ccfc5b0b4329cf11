#pragma once

#include <cstddef>

// The forms server makes and frees a connection's buffers for every request. Left to its
// default, the C library gives the free top of the heap back to the system as soon as it
// passes 128 KB and asks for it again at the next request: a system call and fresh page
// faults each time. Up to KeptFreeBytes are kept for the next requests instead; memory
// still goes back beyond that.
namespace HeapReuse
{
constexpr std::size_t KeptFreeBytes = 4 * 1024 * 1024;

// For this process from now on.
void KeepFreedHeapForReuse();
}

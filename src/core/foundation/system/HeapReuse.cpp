/*
 * Fixes the trim threshold, which also ends glibc's own adjusting of it.
 */
#include "HeapReuse.h"

#include <malloc.h>

namespace HeapReuse
{
void KeepFreedHeapForReuse()
{
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KeptFreeBytes));
}
}

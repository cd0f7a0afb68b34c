#include "platform/freed_memory.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory()
{
    // Other C libraries give free pages back on their own or offer no way to ask.
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace platform

/*
 * Has the C runtime release unused heap memory to the system.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

namespace platform {

void ReturnFreedMemory()
{
    ::_heapmin();
}

} // namespace platform

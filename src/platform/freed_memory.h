#pragma once

namespace platform {

// Hands the heap's free pages back to the system. The allocator keeps memory that a large
// piece of work freed in many small blocks (a long config text on screen), so the process
// would go on holding it until it allocates again.
void ReturnFreedMemory();

} // namespace platform

#pragma once

#include "platform/result.h"

#include <chrono>
#include <string>

namespace platform {

// An advisory lock that programs which agree on a lock file take before they change what it
// guards. The system holds it for the open file, so a program that ends or crashes never leaves
// it held. The lock file stays where it is: removing it while another program waits on it would
// let two programs hold "the" lock at once.
class FileLock final {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file if it is not there, and takes the lock, waiting for its holder up to
    // the patience given, so that a program that stopped while holding it is reported rather
    // than waited for without end.
    Status Acquire(const std::string& path, std::chrono::milliseconds patience);

    void Release();

private:
#ifdef _WIN32
    void* File = nullptr; // the HANDLE of the lock file
#else
    int Descriptor = -1;
#endif
};

} // namespace platform

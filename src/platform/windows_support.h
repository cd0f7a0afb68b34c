#pragma once

// What the Windows implementations of the platform layer share. Windows only.

#include "platform/result.h"

#include <windows.h>

#include <optional>
#include <string>

namespace platform {

// Closes a handle when it goes out of scope.
class Handle final {
public:
    explicit Handle(HANDLE handle) : Value(handle) {}
    ~Handle()
    {
        if (IsOpen())
            ::CloseHandle(Value);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return Value; }
    bool IsOpen() const { return Value != INVALID_HANDLE_VALUE; }

private:
    HANDLE Value;
};

// The system's own text for an error code from GetLastError, without its line end, so that
// the user reads what Windows says.
std::string SystemErrorText(DWORD error);

// The text of the calling thread's last error.
std::string LastErrorText();

// An existing target that may not be written (a folder, read-only, in use) is refused before
// anything changes; a missing one is fine.
Status CheckWritableTarget(const std::string& target);

// Creates a new file beside the target, named after it with a random ending, and gives its
// path and a handle open for writing, or the system's reason when the folder refuses it.
struct FileBeside {
    std::string Path;
    HANDLE File = INVALID_HANDLE_VALUE;
};
Result<FileBeside> CreateFileBeside(const std::string& target);

} // namespace platform

#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform {

// A file that one program writes by appending, and holds a lock on for as long as it is open, so
// that another program can tell a file still being written from one whose writer has stopped. The
// system drops the lock with the program, however it ends.
class AppendingFile final {
public:
    AppendingFile() = default;
    ~AppendingFile();
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;
    AppendingFile(AppendingFile&& other) noexcept;
    AppendingFile& operator=(AppendingFile&& other) noexcept;

    // Makes a new file, refusing a name that is taken.
    Status Create(const std::string& path);
    // Gives the open file another name, keeping it open and held, so that readers of the folder
    // meet it only once its first bytes are there; the new name is put on the disk.
    Status MoveTo(const std::string& path);
    // Opens a file that is there to append to it; fails when another program holds it.
    Status OpenExisting(const std::string& path);

    // One write of the system: a program killed after it keeps the bytes, as the system has them.
    Status Append(std::string_view bytes);
    // Puts what was appended on the disk.
    Status Sync();
    void Close();
    bool IsOpen() const;

private:
    std::string Path;
#ifdef _WIN32
    void* File = nullptr; // the HANDLE
#else
    int Descriptor = -1;
#endif
};

// Whether a program holds the file open as an AppendingFile.
bool IsBeingAppended(const std::string& path);

} // namespace platform

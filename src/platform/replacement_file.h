#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform {

// Writes a new content for a file the user owns without ever truncating it in place: the bytes
// go into a temporary file beside the target, which is renamed over the target only once it is
// complete. Until Commit succeeds the old file stays whole; an abandoned temporary file is removed.
// A target that is a symbolic link keeps the link: the file it leads to is replaced, beside itself.
class ReplacementFile final {
public:
    explicit ReplacementFile(std::string target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file. Fails when the folder refuses it or when an existing target
    // may not be written, so a caller learns of a refused write before it changes anything.
    Status Open();

    // Appends bytes to the temporary file, so that a large content can be written in parts.
    // A failed write removes the temporary file.
    Status Write(std::string_view bytes);

    // Flushes the temporary file to the disk and closes it, keeping it for a later Commit, so
    // that the many files of one install can wait for their renames without holding the
    // system's handles. A failure removes it.
    Status Seal();

    // Writes the last bytes, flushes them to the disk and renames the temporary file over the
    // target; a sealed file is only renamed.
    Status Commit(std::string_view bytes);

    // Where the sealed file waits, so that a journal can name it as the new content of the target.
    const std::string& SealedPath() const { return TempPath; }
    // Renames the sealed file to the target only where no file has that name, never replacing one,
    // for a caller that sent the old target elsewhere first.
    Status CommitNew();

private:
    void Discard();

    std::string Target;
    // The file that is replaced: the target, or the file that its links lead to.
    std::string Destination;
    std::string TempPath;
#ifdef _WIN32
    void* File = nullptr; // the HANDLE of the temporary file
#else
    int Descriptor = -1;
#endif
};

// Open and Commit in one step.
Status ReplaceFileContents(const std::string& target, std::string_view bytes);

} // namespace platform

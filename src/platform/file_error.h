#pragma once

#include "platform/result.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// What could not be done to a file the user owns.
enum class FileErrorKind {
    CannotCreate,          // "Cannot create file %s"
    CannotWrite,           // "Cannot write file %s"
    CannotOpen,            // "Cannot open file %s"
    CannotLock,            // "Cannot lock file %s"
    CannotKeepDamagedCopy, // "Cannot keep a copy of the damaged file %s"
};

// The error that ends an operation on such a file. Its what() is the designed English, the path
// and the system's reason after it; the kind, the path and the reason are kept apart so that the
// window words it in its language.
class FileError final : public std::runtime_error {
public:
    FileError(FileErrorKind kind, std::string path, std::optional<Reason> cause = std::nullopt);

    [[nodiscard]] FileErrorKind Kind() const { return What; }
    [[nodiscard]] const std::string& Path() const { return File; }
    [[nodiscard]] const std::optional<Reason>& Cause() const { return Why; }

private:
    FileErrorKind What;
    std::string File;
    std::optional<Reason> Why;
};

} // namespace platform

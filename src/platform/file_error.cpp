#include "platform/file_error.h"

#include <utility>

namespace platform {

namespace {

std::string EnglishOf(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::CannotCreate: return "Cannot create file ";
    case FileErrorKind::CannotWrite: return "Cannot write file ";
    case FileErrorKind::CannotOpen: return "Cannot open file ";
    case FileErrorKind::CannotLock: return "Cannot lock file ";
    case FileErrorKind::CannotKeepDamagedCopy: return "Cannot keep a copy of the damaged file ";
    }
    return {};
}

std::string Said(FileErrorKind kind, const std::string& path, const std::optional<Reason>& cause)
{
    return EnglishOf(kind) + path + (cause ? ": " + cause->Text : std::string());
}

} // namespace

FileError::FileError(FileErrorKind kind, std::string path, std::optional<Reason> cause)
    : std::runtime_error(Said(kind, path, cause)), What(kind), File(std::move(path)), Why(std::move(cause))
{
}

} // namespace platform

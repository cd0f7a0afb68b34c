#include "platform/file_error.h"

#include <utility>

namespace platform {

namespace {

std::string EnglishOf(ReasonKind kind)
{
    switch (kind) {
    case ReasonKind::FileNotCreated: return "Cannot create file ";
    case ReasonKind::FileNotWritten: return "Cannot write file ";
    case ReasonKind::FileNotOpened: return "Cannot open file ";
    case ReasonKind::FileNotLocked: return "Cannot lock file ";
    case ReasonKind::DamagedCopyNotKept: return "Cannot keep a copy of the damaged file ";
    default: return {};
    }
}

} // namespace

ReasonError FileError(ReasonKind kind, const std::string& path, std::optional<Reason> cause)
{
    Reason reason{kind, EnglishOf(kind) + path + (cause ? ": " + cause->Text : std::string()), {path}};
    if (cause)
        reason.Grounds.push_back(std::move(*cause));
    return ReasonError(std::move(reason));
}

} // namespace platform

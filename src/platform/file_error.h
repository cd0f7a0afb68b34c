#pragma once

#include "platform/reason_error.h"
#include "platform/result.h"

#include <optional>
#include <string>

namespace platform {

// The error that ends an operation on a file the user owns, of a kind from FileNotCreated to
// DamagedCopyNotKept. Its what() is the designed English, the path and the system's reason after
// it; the reason keeps the path and the system's reason apart, so that the window words it in
// its language.
[[nodiscard]] ReasonError FileError(ReasonKind kind, const std::string& path, std::optional<Reason> cause = std::nullopt);

} // namespace platform

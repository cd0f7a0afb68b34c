#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of a change to a file: success, the reason of the failure as text the user can read,
// or a change that the user stopped.
struct [[nodiscard]] FileResult {
    bool Ok = true;
    std::string Reason;
    // Stopped at the user's request, leaving nothing half-made behind: no failure to report.
    bool Cancelled = false;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string reason) { return {false, std::move(reason), false}; }
    static FileResult Cancellation() { return {false, "cancelled", true}; }
    explicit operator bool() const { return Ok; }
};

} // namespace platform

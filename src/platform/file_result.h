#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of a change to a file: success, or the reason of the failure as text the user can read.
struct [[nodiscard]] FileResult {
    bool Ok = true;
    std::string Reason;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return Ok; }
};

} // namespace platform

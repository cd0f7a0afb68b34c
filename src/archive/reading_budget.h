#pragma once

#include "archive/config_fault.h"

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

namespace archive {

// What one reading of an archive may cost: the bytes read from it (its table at each lookup, its
// members' data), the bytes unpacked and the text that includes and defines make, the includes
// followed and the members looked up. A hostile archive then costs no more than a large honest one.
struct ReadingLimits {
    std::size_t Bytes = std::size_t{256} << 20;
    std::size_t Includes = 4096;
    std::size_t Lookups = 256;
};

// The account of one reading; once over a limit, or once the stop is requested, every further
// charge fails and Reason says why.
class ReadingBudget final {
public:
    explicit ReadingBudget(ReadingLimits limits = {}, std::stop_token stop = {}) : Limits(limits), StopToken(std::move(stop)) {}

    // False, with the reason set, when the bytes go over the limit or the stop was requested.
    bool Charge(std::size_t bytes);
    bool CountInclude();
    bool CountLookup();
    // False, with the reason set, once the reading must end.
    bool GoesOn();

    [[nodiscard]] bool Stopped() const { return !Why.Text.empty(); }
    [[nodiscard]] const std::string& Reason() const { return Why.Text; }
    [[nodiscard]] const ConfigFault& Fault() const { return Why; }
    [[nodiscard]] std::size_t Charged() const { return Bytes; }

private:
    bool Fail(ConfigFaultKind kind, std::string why, std::size_t limit = 0);

    ReadingLimits Limits;
    std::stop_token StopToken;
    std::size_t Bytes = 0;
    std::size_t Includes = 0;
    std::size_t Lookups = 0;
    ConfigFault Why;
};

inline constexpr std::string_view StopRequestedReason = "the reading was stopped";

} // namespace archive

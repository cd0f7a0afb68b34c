#include "archive/reading_budget.h"

#include <utility>

namespace archive {

bool ReadingBudget::Fail(ConfigFaultKind kind, std::string why, std::size_t limit)
{
    if (!Stopped()) {
        Why = FaultOf(kind, limit);
        Why.Text = std::move(why);
    }
    return false;
}

bool ReadingBudget::GoesOn()
{
    if (Stopped())
        return false;
    if (StopToken.stop_requested())
        return Fail(ConfigFaultKind::ReadingStopped, std::string(StopRequestedReason));
    return true;
}

bool ReadingBudget::Charge(std::size_t bytes)
{
    if (!GoesOn())
        return false;
    if (bytes > Limits.Bytes - Bytes) {
        Bytes = Limits.Bytes;
        return Fail(ConfigFaultKind::ReadingTooLarge,
                    "reading the archive would take more than " + std::to_string(Limits.Bytes >> 20) + " MB",
                    Limits.Bytes >> 20);
    }
    Bytes += bytes;
    return true;
}

bool ReadingBudget::CountInclude()
{
    if (!GoesOn())
        return false;
    if (++Includes > Limits.Includes)
        return Fail(ConfigFaultKind::TooManyIncludes, "more than " + std::to_string(Limits.Includes) + " includes",
                    Limits.Includes);
    return true;
}

bool ReadingBudget::CountLookup()
{
    if (!GoesOn())
        return false;
    if (++Lookups > Limits.Lookups)
        return Fail(ConfigFaultKind::TooManyLookups, "more than " + std::to_string(Limits.Lookups) + " members looked up",
                    Limits.Lookups);
    return true;
}

} // namespace archive

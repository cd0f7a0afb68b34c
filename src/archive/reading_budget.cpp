#include "archive/reading_budget.h"

namespace archive {

bool ReadingBudget::Fail(std::string why)
{
    if (Why.empty())
        Why = std::move(why);
    return false;
}

bool ReadingBudget::GoesOn()
{
    if (Stopped())
        return false;
    if (StopToken.stop_requested())
        return Fail(std::string(StopRequestedReason));
    return true;
}

bool ReadingBudget::Charge(std::size_t bytes)
{
    if (!GoesOn())
        return false;
    if (bytes > Limits.Bytes - Bytes) {
        Bytes = Limits.Bytes;
        return Fail("reading the archive would take more than " + std::to_string(Limits.Bytes >> 20) + " MB");
    }
    Bytes += bytes;
    return true;
}

bool ReadingBudget::CountInclude()
{
    if (!GoesOn())
        return false;
    if (++Includes > Limits.Includes)
        return Fail("more than " + std::to_string(Limits.Includes) + " includes");
    return true;
}

bool ReadingBudget::CountLookup()
{
    if (!GoesOn())
        return false;
    if (++Lookups > Limits.Lookups)
        return Fail("more than " + std::to_string(Limits.Lookups) + " members looked up");
    return true;
}

} // namespace archive

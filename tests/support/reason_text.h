#pragma once

#include "platform/result.h"

#include <optional>
#include <string>
#include <utility>

namespace testing_support {

// The text of what went wrong, empty when nothing did, so that a table of cases can name success
// as "" and a failed expectation shows the reason.
inline std::string ReasonText(const std::optional<platform::Reason>& reason)
{
    return reason ? reason->Text : std::string();
}

// A failure of that text, none for "": the other way round, for the fixtures of such a table.
inline std::optional<platform::Reason> FailureOrNone(std::string text)
{
    if (text.empty())
        return std::nullopt;
    return platform::Failure(std::move(text));
}

template <class T, class E>
std::string ReasonText(const platform::Result<T, E>& result)
{
    return result ? std::string() : result.error().Text;
}

} // namespace testing_support

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The order in which both addon lists keep their captions: letters without regard to case
// first, then letter case, then hyphens and apostrophes, then bytes, so that different names
// never compare equal. A key is made once per name so that a large list sorts fast.
using CaptionKey = std::string;

CaptionKey MakeCaptionKey(std::string_view caption);

// Negative, zero or positive, as a before b, equal, or after.
int CompareCaptionKeys(const CaptionKey& a, const CaptionKey& b);

inline bool CaptionLess(const CaptionKey& a, const CaptionKey& b)
{
    return CompareCaptionKeys(a, b) < 0;
}

} // namespace platform

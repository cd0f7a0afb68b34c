#include "platform/caption_order.h"

#include "platform/windows_support.h"

namespace platform {

// Windows compares captions itself, so the key is the name.
CaptionKey MakeCaptionKey(std::string_view caption)
{
    return CaptionKey(caption);
}

int CompareCaptionKeys(const CaptionKey& a, const CaptionKey& b)
{
    // lstrcmpA may call different names equal (it passes over some marks and control bytes);
    // byte order then decides, so that a sort is stable whatever its input order.
    if (const int order = ::lstrcmpA(a.c_str(), b.c_str()); order != 0)
        return order;
    return a.compare(b);
}

} // namespace platform

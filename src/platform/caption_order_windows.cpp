#include "platform/caption_order.h"

#include "platform/windows_support.h"

namespace platform {

// lstrcmpA compares in the system's code page, which is the game's on Windows.
struct CaptionCollation::Tables {};

CaptionCollation::CaptionCollation(unsigned) {}
CaptionCollation::~CaptionCollation() = default;
CaptionCollation::CaptionCollation(CaptionCollation&&) noexcept = default;
CaptionCollation& CaptionCollation::operator=(CaptionCollation&&) noexcept = default;

// Windows compares captions itself, so the key is the name.
CaptionKey MakeCaptionKey(std::string_view caption, const CaptionCollation&)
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

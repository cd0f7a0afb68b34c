#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The order in which both addon lists keep their captions, as Windows gives it in the game's
// code page: letters without regard to accents or case first (É with E), then accents, then
// letter case, then hyphens, apostrophes and dashes, then bytes, so that different names never
// compare equal. A key is made once per name so that a large list sorts fast.
using CaptionKey = std::string;

// The order of one code page, made once and used for every name. On Windows the system's own
// comparison decides, in the system's code page.
class CaptionCollation final {
public:
    explicit CaptionCollation(unsigned codePage);
    ~CaptionCollation();
    CaptionCollation(CaptionCollation&&) noexcept;
    CaptionCollation& operator=(CaptionCollation&&) noexcept;

private:
    friend CaptionKey MakeCaptionKey(std::string_view caption, const CaptionCollation& collation);
    struct Tables;
    std::unique_ptr<const Tables> Data;
};

// A file name's key, its bytes as the file system gave them.
[[nodiscard("a key is made to be compared")]] CaptionKey MakeCaptionKey(std::string_view caption,
                                                                       const CaptionCollation& collation);

// Negative, zero or positive, as a before b, equal, or after.
int CompareCaptionKeys(const CaptionKey& a, const CaptionKey& b);

inline bool CaptionLess(const CaptionKey& a, const CaptionKey& b)
{
    return CompareCaptionKeys(a, b) < 0;
}

} // namespace platform

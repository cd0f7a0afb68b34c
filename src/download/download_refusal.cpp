#include "download/download_refusal.h"

#include <utility>

namespace download {

DownloadRefusal Refused(RefusalKind kind, std::string text, std::string subject, std::uint64_t number, platform::Reason cause)
{
    return {platform::Failure(std::move(text)), kind, std::move(subject), number, std::move(cause)};
}

DownloadRefusal HandedOn(platform::Reason reason)
{
    return {std::move(reason)};
}

} // namespace download

#include "download/download_reader.h"

namespace download {

struct DownloadReader::State {};

bool DownloadsReadable()
{
    return false;
}

platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> DownloadReader::Open(const std::string&)
{
    return Refused(RefusalKind::NotInThisBuild, std::string(NotInThisBuild));
}

platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> DownloadReader::OpenBytes(std::string_view)
{
    return Refused(RefusalKind::NotInThisBuild, std::string(NotInThisBuild));
}

DownloadReader::DownloadReader(std::unique_ptr<State> state) : Impl(std::move(state)) {}

DownloadReader::~DownloadReader() = default;

platform::Result<std::optional<DownloadEntry>, DownloadRefusal> DownloadReader::Next()
{
    return Refused(RefusalKind::NotInThisBuild, std::string(NotInThisBuild));
}

platform::Result<std::string_view, DownloadRefusal> DownloadReader::Read()
{
    return Refused(RefusalKind::NotInThisBuild, std::string(NotInThisBuild));
}

std::uint64_t DownloadReader::PackedBytesRead() const
{
    return 0;
}

} // namespace download

#include "download/download_reader.h"

namespace download {

struct DownloadReader::State {};

bool DownloadsReadable()
{
    return false;
}

platform::Result<std::unique_ptr<DownloadReader>> DownloadReader::Open(const std::string&)
{
    return platform::Failure(std::string(NotInThisBuild));
}

platform::Result<std::unique_ptr<DownloadReader>> DownloadReader::OpenBytes(std::string_view)
{
    return platform::Failure(std::string(NotInThisBuild));
}

DownloadReader::DownloadReader(std::unique_ptr<State> state) : Impl(std::move(state)) {}

DownloadReader::~DownloadReader() = default;

platform::Result<std::optional<DownloadEntry>> DownloadReader::Next()
{
    return platform::Failure(std::string(NotInThisBuild));
}

platform::Result<std::string_view> DownloadReader::Read()
{
    return platform::Failure(std::string(NotInThisBuild));
}

std::uint64_t DownloadReader::PackedBytesRead() const
{
    return 0;
}

} // namespace download

#include "download/download_listing.h"
#include "download/download_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadReaderTest, SaysThatThisBuildReadsNoDownloads)
{
    EXPECT_FALSE(download::DownloadsReadable());
    const platform::CodePageCodec codec(1252);
    const auto listing = download::ListDownload("Tanks.zip", codec, {});
    ASSERT_FALSE(listing);
    EXPECT_EQ(listing.error().Text, download::NotInThisBuild);
    EXPECT_EQ(listing.error().Refusal, download::RefusalKind::NotInThisBuild);
}

} // namespace

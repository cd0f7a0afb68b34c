/*
 * Limits the size of file that may be written, so that saving a long list of addons fails partway,
 * then checks the error text and that the old file is unchanged.
 */
#include "config/configuration_file.h"

#include "support/file_size_limit.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace config {
namespace {

using namespace std::literals;
using testing_support::ErrorOf;
using testing_support::TempFolder;

const std::string Example = "\0a.pbo\0b.pbo\0\0c.pbx\0\0"s;

TEST(WriteConfiguration, AFailedWriteKeepsTheOldFile)
{
    const TempFolder folder;
    folder.Write("setup.fac", Example);
    const std::string path = folder / "setup.fac";
    // At 21 characters a name, the list takes over 21,000 bytes, far past the limit of 64.
    const std::vector<std::string> many(1000, "a-long-addon-name.pbo");
    std::string error;
    {
        const testing_support::FileSizeLimit limit(64);
        error = ErrorOf([&] { WriteConfiguration(path, many, {}); });
    }
    EXPECT_EQ(error, "Cannot write file " + path + ": File too large");
    EXPECT_EQ(folder.Read("setup.fac"), Example);
}

} // namespace
} // namespace config

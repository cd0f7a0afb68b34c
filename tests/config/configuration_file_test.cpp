/*
 * Checks the bytes of a configuration in both directions, then its path and the write to disk. The
 * bytes begin with a NUL mark, followed by the active and the hidden section; each name ends with
 * a NUL, and each section with one more. Parsing accepts bytes that stop early but refuses a first
 * byte other than the mark.
 */
#include "config/configuration_file.h"

#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace config {
namespace {

using namespace std::literals;
using testing_support::ErrorOf;
using testing_support::TempFolder;

const std::string Example = "\0a.pbo\0b.pbo\0\0c.pbx\0\0"s;

TEST(FormatConfiguration, WritesTheSectionsByteForByte)
{
    // One byte for the mark, 6 + 6 + 1 for the active section and 6 + 1 for the hidden one.
    EXPECT_EQ(Example.size(), 21u);
    EXPECT_EQ(FormatConfiguration({"a.pbo", "b.pbo"}, {"c.pbx"}), Example);
    // Even empty lists give three NULs: the mark and the end of each section.
    EXPECT_EQ(FormatConfiguration({}, {}), "\0\0\0"s);
}

struct ReadCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string_view> Active;
    std::vector<std::string_view> Hidden;
};

TEST(ParseConfiguration, ReadsBothSections)
{
    // A name counts only once its NUL is read, so "b.p" at the end of the bytes is dropped.
    // Duplicates are kept, in file order.
    const std::vector<ReadCase> cases = {
        {"the example", Example, {"a.pbo", "b.pbo"}, {"c.pbx"}},
        {"two empty sections", "\0\0\0"s, {}, {}},
        {"an empty active section", "\0\0c.pbx\0\0"s, {}, {"c.pbx"}},
        {"an empty file", "", {}, {}},
        {"the mark alone", "\0"s, {}, {}},
        {"ends after the active section", "\0a.pbo\0\0"s, {"a.pbo"}, {}},
        {"ends without closing the hidden section", "\0a.pbo\0\0c.pbx\0"s, {"a.pbo"}, {"c.pbx"}},
        {"a name cut off is dropped", "\0a.pbo\0b.p"s, {"a.pbo"}, {}},
        {"a cut name in the hidden section", "\0\0c.pbx\0d"s, {}, {"c.pbx"}},
        {"bytes after the hidden section are ignored", "\0\0\0e.pbo\0"s, {}, {}},
        {"a name twice", "\0a.pbo\0a.pbo\0\0"s, {"a.pbo", "a.pbo"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto names = ParseConfiguration(c.Bytes);
        // Stops the test here on failure, since the next lines dereference the result.
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(names->Active, c.Active);
        EXPECT_EQ(names->Hidden, c.Hidden);
    }
}

// A missing mark gives no value at all, unlike an empty file, which gives two empty sections.
TEST(ParseConfiguration, RefusesAFileWithoutTheMark)
{
    EXPECT_FALSE(ParseConfiguration("a.pbo\r\nb.pbo\r\n"sv).has_value());
    EXPECT_FALSE(ParseConfiguration("\x01\0\0"sv).has_value());
}

// An extension is replaced, not added to, and ".FAC" becomes lower case. The dot in "u.d" belongs
// to a folder and is left alone.
TEST(ConfigurationPath, AlwaysEndsInFac)
{
    EXPECT_EQ(ConfigurationPath("/home/u/setup"), "/home/u/setup.fac");
    EXPECT_EQ(ConfigurationPath("/home/u/setup.txt"), "/home/u/setup.fac");
    EXPECT_EQ(ConfigurationPath("/home/u/setup.FAC"), "/home/u/setup.fac");
    EXPECT_EQ(ConfigurationPath("/home/u.d/setup"), "/home/u.d/setup.fac");
}

TEST(WriteConfiguration, ReplacesTheFile)
{
    const TempFolder folder;
    folder.Write("setup.fac", "old");
    WriteConfiguration(folder / "setup.fac", {"a.pbo", "b.pbo"}, {"c.pbx"});
    EXPECT_EQ(folder.Read("setup.fac"), Example);
}

// The write reports the missing folder rather than making it.
TEST(WriteConfiguration, AMissingFolderCannotBeCreated)
{
    const TempFolder folder;
    const std::string path = folder / "missing/setup.fac";
    // The system's reason follows, in its own words on each system.
    const std::string error = ErrorOf([&] { WriteConfiguration(path, {}, {}); });
    EXPECT_TRUE(error.starts_with("Cannot create file " + path + ": ")) << error;
    EXPECT_GT(error.size(), ("Cannot create file " + path + ": ").size()) << error;
}

} // namespace
} // namespace config

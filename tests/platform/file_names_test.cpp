#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::PathSeparator;

struct ExtensionCase {
    const char* Name;
    const char* Extension;
    const char* AsPbx;
    const char* Base;
};

// A separator or ":" after the last dot means the dot belongs to a folder or drive, not the name.
const ExtensionCase ExtensionCases[] {
    {"Tanks.pbo", ".pbo", "Tanks.pbx", "Tanks"},
    {"Tanks.PBO", ".PBO", "Tanks.pbx", "Tanks"},
    {"a.b.pbx", ".pbx", "a.b.pbx", "a.b"},
    {"noext", "", "noext.pbx", "noext"},
    {"dir.v2/name", "", "dir.v2/name.pbx", "dir.v2/name"},
    {"dir.v2\\name", "", "dir.v2\\name.pbx", "dir.v2\\name"},
    {"C:/a.b/c", "", "C:/a.b/c.pbx", "C:/a.b/c"},
    {"C:x", "", "C:x.pbx", "C:x"},
    {"a.b:c", "", "a.b:c.pbx", "a.b:c"},
    {"C:.pbo", ".pbo", "C:.pbx", "C:"},
    {"dir/.hidden", ".hidden", "dir/.pbx", "dir/"},
    {"trailing.", ".", "trailing.pbx", "trailing"},
    {"", "", ".pbx", ""},
};

TEST(FileNames, FindsAndChangesTheExtension)
{
    for (const auto& c : ExtensionCases) {
        EXPECT_EQ(platform::FileExtension(c.Name), c.Extension) << c.Name;
        EXPECT_EQ(platform::ChangeFileExtension(c.Name, ".pbx"), c.AsPbx) << c.Name;
        EXPECT_EQ(platform::ChangeFileExtension(c.Name, ""), c.Base) << c.Name;
    }
}

TEST(FileNames, EndsAFolderWithExactlyOneSeparator)
{
    const std::string separator(1, PathSeparator);
    EXPECT_EQ(platform::WithTrailingSeparator("addons"), "addons" + separator);
    EXPECT_EQ(platform::WithTrailingSeparator("addons" + separator), "addons" + separator);
    EXPECT_EQ(platform::WithTrailingSeparator(""), separator);
}

struct PathCase {
    const char* Path;
    const char* FileName;
    const char* AsFolder;
};

// Windows takes "/" as a separator as well, and paths from Qt's pickers and drops have it there.
const PathCase PathCases[] {
#ifdef _WIN32
    {"C:\\a\\b.pbo", "b.pbo", "C:\\a\\b.pbo\\"},
    {"C:/a/b.pbo", "b.pbo", "C:/a/b.pbo\\"},
    {"C:/a\\b.pbo", "b.pbo", "C:/a\\b.pbo\\"},
    {"C:b.pbo", "b.pbo", "C:b.pbo\\"},
    {"E:/", "", "E:/"},
    {"E:\\", "", "E:\\"},
    {"D:/Mods/Addons", "Addons", "D:/Mods/Addons\\"},
    {"b.pbo", "b.pbo", "b.pbo\\"},
#else
    {"/home/u/b.pbo", "b.pbo", "/home/u/b.pbo/"},
    {"C:/a/b.pbo", "b.pbo", "C:/a/b.pbo/"},
    // Here "\" and ":" may stand inside a file's name.
    {"/home/u/a\\b.pbo", "a\\b.pbo", "/home/u/a\\b.pbo/"},
    {"/home/u/C:b.pbo", "C:b.pbo", "/home/u/C:b.pbo/"},
    {"/mods/addons\\", "addons\\", "/mods/addons\\/"},
    {"/", "", "/"},
    {"b.pbo", "b.pbo", "b.pbo/"},
#endif
};

TEST(FileNames, TakesTheFileNameAndEndsAFolderAtEverySeparatorOfTheSystem)
{
    for (const auto& c : PathCases) {
        EXPECT_EQ(platform::FileNameOf(c.Path), c.FileName) << c.Path;
        EXPECT_EQ(platform::WithTrailingSeparator(c.Path), c.AsFolder) << c.Path;
    }
}

} // namespace

#include "platform/trash.h"

#include "platform/file_system.h"
#include "platform/replacement_file.h"
#include "platform/scoped_environment.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TempFolder;

class Trash : public testing::Test {
protected:
    Trash() { Environment.Set("XDG_DATA_HOME", Data / "share"); }

    std::string HomeTrash() const { return Data / "share/Trash"; }

    TempFolder Data;
    TempFolder Addons;
    testing_support::ScopedEnvironment Environment;
};

// The home trash, as file managers read it: the file under files/, its note under info/ with
// the original path escaped, and the time.
TEST_F(Trash, MovesAFileIntoTheHomeTrashWithItsNoteAndBack)
{
    Addons.Write("Tank T-34 #1.pbo", "tank");
    const std::string path = Addons / "Tank T-34 #1.pbo";
    const auto place = platform::TakeTrashPlace(path);
    ASSERT_TRUE(place) << place.error().Text;
    EXPECT_EQ(place->File, HomeTrash() + "/files/Tank T-34 #1.pbo");
    EXPECT_EQ(place->Info, HomeTrash() + "/info/Tank T-34 #1.pbo.trashinfo");
    ASSERT_TRUE(platform::MoveIntoTrash(path, *place));
    EXPECT_FALSE(platform::IsFile(path));
    EXPECT_TRUE(platform::IsInTrash(*place));

    const std::string note = platform::ReadFileBytes(place->Info, 4096).value();
    const std::string escaped = "Path=" + Addons.Path() + "Tank%20T-34%20%231.pbo\n";
    EXPECT_TRUE(note.starts_with("[Trash Info]\n" + escaped)) << note;
    EXPECT_NE(note.find("\nDeletionDate=20"), std::string::npos);
    struct stat trashStatus {};
    ASSERT_EQ(::stat(HomeTrash().c_str(), &trashStatus), 0);
    EXPECT_EQ(trashStatus.st_mode & 0777, 0700u);

    ASSERT_TRUE(platform::RestoreFromTrash(*place, path));
    EXPECT_EQ(Addons.Read("Tank T-34 #1.pbo"), "tank");
    EXPECT_FALSE(platform::IsFile(place->Info));
}

TEST_F(Trash, TwoFilesOfOneNameTakeTwoPlacesAndARestoreNeverReplaces)
{
    Addons.Write("A.pbo", "first");
    const auto first = platform::TakeTrashPlace(Addons / "A.pbo");
    ASSERT_TRUE(first);
    ASSERT_TRUE(platform::MoveIntoTrash(Addons / "A.pbo", *first));
    Addons.Write("A.pbo", "second");
    const auto second = platform::TakeTrashPlace(Addons / "A.pbo");
    ASSERT_TRUE(second);
    EXPECT_NE(second->File, first->File);
    EXPECT_NE(second->Info, first->Info);
    EXPECT_FALSE(platform::RestoreFromTrash(*first, Addons / "A.pbo"));
    EXPECT_EQ(Addons.Read("A.pbo"), "second");
    EXPECT_TRUE(platform::IsInTrash(*first));
    platform::ReleaseTrashPlace(*second);
    EXPECT_FALSE(platform::IsFile(second->Info));
}

// A disk that takes no more bytes: no note can be written, so the file is not moved.
TEST_F(Trash, AFullDiskLeavesTheFileWhereItIs)
{
    Addons.Write("A.pbo", "keep");
    ASSERT_TRUE(platform::CreateFolders(HomeTrash() + "/info"));
    const testing_support::FileSizeLimit full(0);
    ASSERT_TRUE(full.Active);
    const auto place = platform::TakeTrashPlace(Addons / "A.pbo");
    ASSERT_FALSE(place);
    EXPECT_NE(place.error().Text.find("could not be written"), std::string::npos);
    EXPECT_EQ(Addons.Read("A.pbo"), "keep");
    EXPECT_TRUE(std::filesystem::is_empty(HomeTrash() + "/info"));
}

// The trash of another volume: $topdir/.Trash/$uid only when .Trash is a real folder with its
// sticky bit, else $topdir/.Trash-$uid only when it is ours.
TEST_F(Trash, AVolumeTrashIsTakenOnlyWhereItIsSafe)
{
    const unsigned uid = ::getuid();
    const std::string own = "/.Trash-" + std::to_string(uid);
    struct Case {
        const char* What;
        void (*Prepare)(const std::string& top);
        const char* Chosen; // "" when neither may be used
    };
    const std::vector<Case> cases = {
        {"a shared trash with its sticky bit",
         [](const std::string& top) {
             ::mkdir((top + "/.Trash").c_str(), 01777);
             ::chmod((top + "/.Trash").c_str(), 01777);
         },
         "shared"},
        {"a shared trash without it",
         [](const std::string& top) { ::mkdir((top + "/.Trash").c_str(), 0777); }, "own"},
        {"a shared trash that is a link",
         [](const std::string& top) {
             ::mkdir((top + "/elsewhere").c_str(), 01777);
             ::chmod((top + "/elsewhere").c_str(), 01777);
             ::symlink("elsewhere", (top + "/.Trash").c_str());
         },
         "own"},
        {"no shared trash", [](const std::string&) {}, "own"},
        {"an own trash that is a link",
         [](const std::string& top) {
             ::mkdir((top + "/elsewhere").c_str(), 0700);
             ::symlink("elsewhere", (top + "/.Trash-" + std::to_string(::getuid())).c_str());
         },
         ""},
        {"an own trash that others may write",
         [](const std::string& top) {
             const std::string folder = top + "/.Trash-" + std::to_string(::getuid());
             ::mkdir(folder.c_str(), 0777);
             ::chmod(folder.c_str(), 0777);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TempFolder volume;
        const std::string top = volume.Path().substr(0, volume.Path().size() - 1);
        c.Prepare(top);
        const auto trash = platform::VolumeTrash(top, uid);
        if (std::string(c.Chosen).empty()) {
            ASSERT_FALSE(trash);
            EXPECT_EQ(trash.error().Kind, platform::ReasonKind::NotFound);
            continue;
        }
        ASSERT_TRUE(trash) << trash.error().Text;
        EXPECT_EQ(*trash, std::string(c.Chosen) == "shared" ? top + "/.Trash/" + std::to_string(uid) : top + own);
        EXPECT_TRUE(platform::IsFolder(*trash + "/files"));
        EXPECT_TRUE(platform::IsFolder(*trash + "/info"));
    }
}

TEST_F(Trash, AVolumeTrashOfAnotherUserIsNotTaken)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can make a folder that another user owns";
    const TempFolder volume;
    const std::string top = volume.Path().substr(0, volume.Path().size() - 1);
    ::mkdir((top + "/.Trash").c_str(), 01777);
    ::chmod((top + "/.Trash").c_str(), 01777);
    ::mkdir((top + "/.Trash/0").c_str(), 0700);
    ASSERT_EQ(::chown((top + "/.Trash/0").c_str(), 4242, 4242), 0);
    ::mkdir((top + "/.Trash-0").c_str(), 0700);
    ASSERT_EQ(::chown((top + "/.Trash-0").c_str(), 4242, 4242), 0);
    const auto trash = platform::VolumeTrash(top, 0);
    ASSERT_FALSE(trash);
    EXPECT_NE(trash.error().Text.find("belongs to another user"), std::string::npos);
}

// A file on another file system than the home trash goes to its own volume's trash, by a rename,
// never by a copy into the home trash.
TEST_F(Trash, AFileOnAnotherFileSystemGoesToItsVolumesTrash)
{
    struct stat home {}, shm {};
    if (::stat(Data.Path().c_str(), &home) != 0 || ::stat("/dev/shm", &shm) != 0 || home.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const std::string own = "/dev/shm/.Trash-" + std::to_string(::getuid());
    const bool hadOwn = platform::IsFolder(own);
    const std::string folder = "/dev/shm/brimvale-trash-" + std::to_string(::getpid());
    ASSERT_TRUE(platform::CreateFolders(folder));
    ASSERT_TRUE(platform::ReplaceFileContents(folder + "/A.pbo", "on shm"));
    const auto place = platform::TakeTrashPlace(folder + "/A.pbo");
    ASSERT_TRUE(place) << place.error().Text;
    EXPECT_TRUE(place->File.starts_with(own + "/files/"));
    ASSERT_TRUE(platform::MoveIntoTrash(folder + "/A.pbo", *place));
    const std::string note = platform::ReadFileBytes(place->Info, 4096).value();
    EXPECT_NE(note.find("Path=brimvale-trash-"), std::string::npos) << note;
    ASSERT_TRUE(platform::RestoreFromTrash(*place, folder + "/A.pbo"));
    EXPECT_EQ(platform::ReadFileBytes(folder + "/A.pbo", 64).value(), "on shm");
    std::filesystem::remove_all(folder);
    if (!hadOwn)
        std::filesystem::remove_all(own);
}

} // namespace

#include "form_test.h"

#include "download/download_writer.h"

#include <filesystem>

namespace {

using namespace download_testing;
using namespace std::string_literals;
using testing_support::Captions;

class InstallDownloadTest : public testing_support::FormTest {
protected:
    std::string GameFolder() const { return Environment.Root / "prefix/dosdevices/c:/Games/OFP/"; }

    QUrl WriteDownloadFile(const std::string& name, const std::string& bytes) const
    {
        Environment.Root.Write(name, bytes);
        return QUrl::fromLocalFile(QString::fromStdString(Environment.Root / name));
    }
};

const std::string EcpZip = WriteDownload(Format::Zip, {File("@ECP/addons/ecp_a.pbo", "a"), File("@ECP/addons/ecp_b.pbo", "b"),
                                                       File("Tanks.pbo", "tanks"), File("readme.txt", "ECP 1.085\r\nby the team")});

TEST_F(InstallDownloadTest, ADroppedDownloadShowsItsPlanAndInstallsWhereEachPartGoes)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go};

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP_1.085.zip", EcpZip)}));

    EXPECT_EQ(Prompts.Plans, std::vector<std::string>{"Install 1 addon into AddOns, 1 mod folder @ECP beside the game; skip 1 other file."});
    EXPECT_EQ(Prompts.PlanDetails, std::vector<std::string>{"@ECP/addons/ecp_a.pbo\n@ECP/addons/ecp_b.pbo\nTanks.pbo\nSkip readme.txt\n"});
    EXPECT_EQ(Prompts.PlanOptions, std::vector<std::string>{"Keep the download's name as the comment"});
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/@ECP/addons/ecp_b.pbo"), "b");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
    EXPECT_FALSE(std::filesystem::exists(Environment.AddonFolder() + "comments.txt"));
}

TEST_F(InstallDownloadTest, TheTickedOptionKeepsTheDownloadsNameAndReadmeAsTheComment)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::GoWithOption};

    WriteDownloadFile("ECP_1.085.zip", EcpZip);
    Prompts.OpenAnswers.push_back({Environment.Root / "ECP_1.085.zip"});
    form->InstallPBO1Click();
    ASSERT_TRUE(WorkEnded(*form));

    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat"), "\0Tanks\0ECP_1.085.zip: ECP 1.085\0\0"s);
}

TEST_F(InstallDownloadTest, CancellingThePlanWritesNothing)
{
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Cancel};

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP_1.085.zip", EcpZip)}));

    EXPECT_EQ(Prompts.Plans.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(GameFolder() + "@ECP"));
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
}

} // namespace

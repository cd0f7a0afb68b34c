#include "form_test.h"

#include "download/download_writer.h"
#include "ui/languages.h"

#include <cstring>

namespace {

using namespace download_testing;
using testing_support::Captions;

// Why a download's files are refused is said in the window's language, where the player sees it:
// in the plan shown before the install, and in the report after it.
class SpokenRefusalTest : public testing_support::FormTest {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }

    std::string GameFolder() const { return Environment.Root / "prefix/dosdevices/c:/Games/OFP/"; }

    QUrl WriteDownloadFile(const std::string& name, const std::string& bytes) const
    {
        Environment.Root.Write(name, bytes);
        return QUrl::fromLocalFile(QString::fromStdString(Environment.Root / name));
    }
};

TEST_F(SpokenRefusalTest, ThePlanSaysWhyEachFileIsRefused)
{
    ui::SpeakLanguage("cs");
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go};
    const auto zip = WriteDownload(Format::Zip, {File("../evil.pbo", "x"), File("CON.pbo", "x"), File("Tanks.pbo.", "x"),
                                                 File("Tanks.pbo", "tanks")});

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("Evil.zip", zip)}));

    EXPECT_EQ(Prompts.Plans, std::vector<std::string>{"Instalovat 1 addon do AddOns; odmítnout 3 soubory."});
    EXPECT_EQ(Prompts.PlanDetails, std::vector<std::string>{"Tanks.pbo\n"
                                                            "Odmítnout ../evil.pbo: jeho název vede ven z jeho složky („..“)\n"
                                                            "Odmítnout CON.pbo: jeho název je název zařízení Windows\n"
                                                            "Odmítnout Tanks.pbo.: jeho název končí tečkou nebo mezerou, kterou "
                                                            "Windows zahodí\n"});
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
}

TEST_F(SpokenRefusalTest, TheReportSaysWhyADownloadWasNotInstalledWithTheSystemsWords)
{
    ui::SpeakLanguage("de");
    // A file stands where the download's mod folder would be made.
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/@ECP", "not a folder");
    const auto form = Start();
    Prompts.PlanAnswers = {front::PlanAnswer::Go};
    const auto zip = WriteDownload(Format::Zip, {File("@ECP/addons/ecp.pbo", "ecp")});

    ASSERT_TRUE(Drop(*form->ListView1, {WriteDownloadFile("ECP.zip", zip)}));

    ASSERT_EQ(Prompts.Messages.size(), 1u);
    EXPECT_EQ(Prompts.Messages[0], "Diese Dateien wurden nicht installiert:\n" + Environment.Root / "ECP.zip" + ": der Ordner "
                                       + GameFolder() + "@ECP/ kann nicht angelegt werden: " + std::strerror(EEXIST));
}

} // namespace

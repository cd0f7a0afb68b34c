/*
 * Saves and loads configuration files through the window's own actions, on real files under a test
 * root. The answers of the file pickers are queued in Prompts before an action is triggered, and
 * the filters, initial files, messages and errors that the window produced are read from there
 * afterwards. The window lists the folder when it starts, so addons are written before Start()
 * unless a test wants the lists to be out of date. Single tests cover saving, the pickers and
 * failures, and a parameterized one runs odd file contents through the same load.
 */
#include "form_test.h"

#include "support/file_size_limit.h"
#include "ui/addon_list_model.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace {

using namespace std::string_literals;
using testing_support::Captions;

constexpr const char* Filter = "Configuration files (*.fac)";
// The layout is one leading zero byte, then the active and the hidden names. A zero byte ends a
// name and one more ends its section, so "b.pbo\0\0" closes both the last active name and the
// active section. The s suffix keeps the zero bytes, where a plain C string would end at the
// first.
const std::string Example = "\0a.pbo\0b.pbo\0\0c.pbx\0\0"s;

class ConfigTest : public testing_support::FormTest {
protected:
    // Where the configuration files go: outside the addon folder, as a user would keep them.
    std::string Saved(const std::string& name) const { return Environment.Root / name; }
    bool InFolder(const std::string& name) const
    {
        return Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/" + name);
    }
    // Loads a file holding these bytes.
    void Load(ui::TForm1& form, const std::string& bytes)
    {
        Environment.Root.Write("load.fac", bytes);
        // Queued before the trigger, because the picker takes its answer while the action runs.
        Prompts.OpenAnswers.push_back({Saved("load.fac")});
        form.Load1->trigger();
    }
};

TEST_F(ConfigTest, SavesTheListsAsTheyStandUnderTheFacExtension)
{
    // Written out of order, so that a.pbo before b.pbo in the saved bytes shows that the names are
    // sorted.
    for (const char* name : {"b.pbo", "a.pbo", "c.pbx"})
        Environment.WriteAddon(name);
    const auto form = Start();
    for (const char* chosen : {"setup", "setup.txt"}) {
        SCOPED_TRACE(chosen);
        // Put back in both rounds, so that the second cannot pass on the file the first one wrote.
        Environment.Root.Write("setup.fac", "old");
        Prompts.SaveAnswers.push_back(Saved(chosen));
        form->Save1->trigger();
        EXPECT_EQ(Environment.Root.Read("setup.fac"), Example);
        // "setup" gains the extension and "setup.txt" has its own replaced: both end as setup.fac,
        // and nothing is left under the chosen name.
        EXPECT_FALSE(Environment.Root.Exists(chosen));
    }
    EXPECT_EQ(Prompts.SaveFilters, (std::vector<std::string>{Filter, Filter}));
    EXPECT_TRUE(Prompts.Errors.empty());
}

// Lists of a folder that could not be read are not the folder: a save of them would replace a good
// configuration with an empty one.
TEST_F(ConfigTest, SaysWhenTheFolderCannotBeListedAndSavesOrLoadsNothingFromIt)
{
    for (const char* name : {"b.pbo", "a.pbo", "c.pbx"})
        Environment.WriteAddon(name);
    const auto form = Start();
    std::string folder = Environment.AddonFolder();
    // The folder's path ends in a slash. With it, the new name would be ".avay" inside the folder
    // itself instead of a sibling of it.
    folder.pop_back();
    std::filesystem::rename(folder, folder + ".away");
    form->RefreshBtn->click();
    ASSERT_EQ(Prompts.Errors.size(), 1U);
    EXPECT_TRUE(Prompts.Errors[0].starts_with("Cannot read folder ")) << Prompts.Errors[0];
    EXPECT_NE(Prompts.Errors[0].find("AddOns"), std::string::npos) << Prompts.Errors[0];
    EXPECT_EQ(form->ListView1->Addons().rowCount(), 0);

    Environment.Root.Write("setup.fac", Example);
    Environment.Root.Write("load.fac", Example);
    form->Save1->trigger();
    form->Load1->trigger();
    // The refresh gave the first error, the save and the load one more each. The empty filter
    // lists below show that neither got as far as opening a picker.
    EXPECT_EQ(Prompts.Errors.size(), 3U);
    EXPECT_TRUE(Prompts.SaveFilters.empty());
    EXPECT_TRUE(Prompts.OpenFilters.empty());
    EXPECT_EQ(Environment.Root.Read("setup.fac"), Example);

    // With the folder back, one refresh is enough to allow saving again, and the error count stays
    // at three.
    std::filesystem::rename(folder + ".away", folder);
    form->RefreshBtn->click();
    Environment.Root.Write("setup.fac", "old");
    Prompts.SaveAnswers.push_back(Saved("setup.fac"));
    form->Save1->trigger();
    EXPECT_EQ(Prompts.Errors.size(), 3U);
    EXPECT_EQ(Environment.Root.Read("setup.fac"), Example);
}

TEST_F(ConfigTest, TwoEmptyListsGiveThreeBytes)
{
    const auto form = Start();
    Prompts.SaveAnswers.push_back(Saved("empty.fac"));
    form->Save1->trigger();
    // The leading byte plus the end of each of the two empty sections.
    EXPECT_EQ(Environment.Root.Read("empty.fac"), "\0\0\0"s);
}

TEST_F(ConfigTest, EachPickerOpensWithItsOwnLastConfirmedFile)
{
    const auto form = Start();
    Prompts.SaveAnswers.push_back(Saved("one.txt"));
    form->Save1->trigger();
    // nullopt is a cancelled picker. It must not disturb the remembered file, so the third save
    // still opens with one.txt.
    Prompts.SaveAnswers.push_back(std::nullopt);
    form->Save1->trigger();
    Prompts.SaveAnswers.push_back(Saved("two.fac"));
    form->Save1->trigger();
    Environment.Root.Write("load.fac", "\0\0\0"s);
    Prompts.OpenAnswers.push_back({Saved("load.fac")});
    form->Load1->trigger();
    Prompts.OpenAnswers.push_back({});
    form->Load1->trigger();

    // The path is remembered as the user chose it, one.txt, not as the one.fac that was written.
    // The file picked for loading is kept apart and starts out empty.
    EXPECT_EQ(Prompts.SaveInitialFiles, (std::vector<std::string>{"", Saved("one.txt"), Saved("one.txt")}));
    EXPECT_EQ(Prompts.OpenInitialFiles, (std::vector<std::string>{"", Saved("load.fac")}));
    EXPECT_EQ(Prompts.OpenFilters, (std::vector<std::string>{Filter, Filter}));
}

TEST_F(ConfigTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    // A name takes 29 to 31 bytes with its zero byte, so the configuration comes to about 6 KB,
    // well past the limit of 1000 bytes below.
    for (int i = 0; i < 200; ++i)
        Environment.WriteAddon("addon-with-a-long-name-" + std::to_string(i) + ".pbo");
    const auto form = Start();
    Environment.Root.Write("setup.fac", Example);
    Prompts.SaveAnswers.push_back(Saved("setup.fac"));
    {
        // The block ends the limit right after the save, before the results are read.
        const testing_support::FileSizeLimit limit(1000);
        form->Save1->trigger();
    }
    EXPECT_EQ(Environment.Root.Read("setup.fac"), Example);
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Cannot write file " + Saved("setup.fac") + ": File too large."});
}

TEST_F(ConfigTest, ASaveIntoAMissingFolderCannotCreateTheFile)
{
    const auto form = Start();
    Prompts.SaveAnswers.push_back(Saved("missing/setup"));
    form->Save1->trigger();
    // The extension is already in place when the file is created, hence setup.fac in the text. A
    // failure at this stage says "create", one while the bytes go out says "write".
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Cannot create file " + Saved("missing/setup.fac") + ": No such file or directory."});
}

TEST_F(ConfigTest, LoadingRenamesIntoTheStateTheFileGivesAndRefreshes)
{
    for (const char* name : {"a.pbx", "b.pbo", "c.pbo", "d.pbx"})
        Environment.WriteAddon(name);
    const auto form = Start();

    // Example lists a and b as active and c as hidden: a.pbx becomes a.pbo, c.pbo becomes c.pbx,
    // b.pbo already fits, and d.pbx, which the file does not name, keeps its state.
    Load(*form, Example);

    for (const char* name : {"a.pbo", "b.pbo", "c.pbx", "d.pbx"})
        EXPECT_TRUE(InFolder(name)) << name;
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo", "b.pbo"}));
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"c.pbx", "d.pbx"}));
    EXPECT_EQ(form->Label1->text(), "Active: 2 files");
    EXPECT_TRUE(Prompts.Messages.empty());
}

// Before and After are names in the addon folder around the load, and Messages is the exact list
// of texts shown, empty when the load is silent.
struct LoadCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Before;
    std::vector<std::string> After;
    std::vector<std::string> Messages;
};

// Lets a failed case print its name instead of its raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ConfigLoadTest : public ConfigTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(ConfigLoadTest, AppliesTheFile)
{
    const LoadCase& c = GetParam();
    for (const auto& name : c.Before)
        Environment.WriteAddon(name);
    const auto form = Start();
    // Added after the start: only a refresh shows it.
    Environment.WriteAddon("new.pbo");

    Load(*form, c.Bytes);

    for (const auto& name : c.After)
        EXPECT_TRUE(InFolder(name)) << name;
    EXPECT_EQ(Prompts.Messages, c.Messages);
    // Holds for rejected and empty files too: once the file could be read, the lists are refreshed
    // whatever was in it.
    EXPECT_TRUE(Captions(*form->ListView1).contains("new.pbo"));
    EXPECT_TRUE(Prompts.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLoadTest,
    testing::Values(
        LoadCase{"EmptyActiveSection", "\0\0c.pbx\0\0"s, {"c.pbo", "d.pbx"}, {"c.pbx", "d.pbx"}, {}},
        LoadCase{"NameInTheWrongCase", "\0ABC.pbo\0\0\0"s, {"abc.pbx"}, {"abc.pbx"},
                 {"File ABC.pbo not found in this folder!"}},
        LoadCase{"TextFile", "a.pbo\r\n", {"a.pbx"}, {"a.pbx"}, {"Error:invalid file format"}},
        LoadCase{"CutOffName", "\0a.pbo\0b.p"s, {"a.pbx", "b.pbx"}, {"a.pbo", "b.pbx"}, {}},
        LoadCase{"NameTwice", "\0a.pbo\0a.pbo\0\0"s, {"a.pbx"}, {"a.pbo"}, {}},
        LoadCase{"EmptyFile", "", {"a.pbx"}, {"a.pbx"}, {}},
        LoadCase{"OneMessageForAllMissingNames", "\0x.pbo\0\0y.pbx\0x.pbx\0\0"s, {}, {},
                 {"These files were not found in this folder:\nx.pbo\ny.pbx\nx.pbx"}},
        LoadCase{"CodePageNameInTheMessage", "\0\xFC.pbo\0\0\0"s, {}, {}, {"File \u00FC.pbo not found in this folder!"}},
        LoadCase{"CodePageNameFound", "\0\xFC.pbo\0\0\0"s, {"\u00FC.pbx"}, {"\u00FC.pbo"}, {}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.Name); });

TEST_F(ConfigTest, AFileThatCannotBeOpenedChangesNothing)
{
    Environment.WriteAddon("a.pbx");
    const auto form = Start();
    Environment.WriteAddon("new.pbo");
    Prompts.OpenAnswers.push_back({Saved("gone.fac")});
    form->Load1->trigger();
    // new.pbo is on disk but not listed, so a file that cannot be opened does not even cause a
    // refresh.
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(ConfigTest, ARenameThatFailsIsReported)
{
    Environment.WriteAddon("a.pbx");
    const auto form = Start();
    // Appears after the lists were read, so the load still asks for the rename.
    Environment.WriteAddon("a.pbo");
    Load(*form, "\0a.pbo\0\0\0"s);
    EXPECT_TRUE(InFolder("a.pbx"));
    ASSERT_EQ(Prompts.Messages.size(), 1u);
    // Only the start of the text is compared, since the reason after the name is left open here.
    EXPECT_EQ(Prompts.Messages[0].rfind("These files were not renamed:\na.pbx: ", 0), 0u) << Prompts.Messages[0];
}

// A file from another machine, or a damaged one, names hundreds of addons that are not here.
TEST_F(ConfigTest, ManyMissingNamesFitOneMessage)
{
    std::string bytes(1, '\0');
    std::string all = "These files were not found in this folder:";
    for (int i = 0; i < 238; ++i) {
        const std::string name = "addon" + std::to_string(i) + ".pbo";
        bytes += name + '\0';
        all += "\n" + name;
    }
    bytes += std::string(2, '\0');
    const auto form = Start();
    Load(*form, bytes);

    ASSERT_EQ(Prompts.Messages.size(), 1u);
    // The message stops after addon19.pbo, which makes 20 names, and counts the other 238 - 20 =
    // 218. The full list goes into the details.
    EXPECT_EQ(Prompts.Messages[0], all.substr(0, all.find("\naddon20.pbo")) + "\n... and 218 more");
    EXPECT_EQ(Prompts.MessageDetails[0], all);
}

} // namespace

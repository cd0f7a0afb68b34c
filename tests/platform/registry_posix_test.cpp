/*
 * Runs the registry object on plain files: a Wine prefix's system.reg stands for
 * HKEY_LOCAL_MACHINE and a REGEDIT4 settings file for HKEY_CURRENT_USER. The fixture lays both
 * places out in a temporary folder and points the environment there. A test then picks a root key,
 * opens a key and reads, lists or writes through it. Machine tests look at lookup and at
 * system.reg staying as it was, while user tests mostly compare the settings file's exact text
 * after a write.
 */
#include "platform/registry.h"

#include "platform/scoped_environment.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_support::ErrorOf;

using platform::KeyAccess;
using platform::Registry;
using platform::RootKey;

constexpr const char* OfpKey = "Software\\Codemasters\\Operation Flashpoint";
constexpr const char* ResistanceKey = "Software\\Codemasters\\Flashpoint Resistance";
// The user key under test. Its values are stored in Dunmarrow/Brimvale.reg below the config
// folder, which is the file SettingsFile reads.
constexpr const char* SettingsKey = "Software\\Dunmarrow\\Brimvale";

// Written as Wine writes it: escaped key names, time stamps, comments and a continued hex line.
constexpr const char* SystemReg = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Codemasters\\Operation Flashpoint] 1600000000
#time=1d6a2b3c4d5e6f7
@="default text"
"main"="C:\\Games\\OFP"
"Escapes"="a\"b\\c\nd\re\tf\x41g"
"Unicode"="Caf\xe9 \x20ac"
"Truncated"="before\0after"
"Version"=dword:000003e8
"Zero"=dword:00000000
"Blob"=hex:01,02,\
  03,04
"Expand"=str(2):"%SystemRoot%"
"Multi"=hex(7):41,00,00,00,00,00
"AfterContinuation"="still read"

[Software\\Wow6432Node\\Codemasters\\Flashpoint Resistance] 1600000000
"main"="D:\\FR"

[SOFTWARE\\Mixed\\CASE] 1600000000
"MaIn"="mixed"
)";

// Temp is declared first because the initializer of Reg takes its path from it. Reg is therefore
// built before the constructor body sets the environment and writes system.reg, so the tests
// depend on both being looked up later, when a key is opened.
class RegistryPosixTest : public ::testing::Test {
protected:
    RegistryPosixTest()
    {
        // The config folder is not made here, since some tests check that it does not appear.
        std::filesystem::create_directories(Temp / "prefix");
        std::filesystem::create_directories(Temp / "home");
        // Both variables are set so that the user's own settings stay out of reach. HOME counts
        // only once XDG_CONFIG_HOME is unset.
        Environment.Set("XDG_CONFIG_HOME", Temp / "config");
        Environment.Set("HOME", Temp / "home");
        Temp.Write("prefix/system.reg", SystemReg);
    }

    std::string SettingsFile() const { return Temp.Read("config/Dunmarrow/Brimvale.reg"); }

    testing_support::TempFolder Temp;
    testing_support::ScopedEnvironment Environment;
    Registry Reg{Temp / "prefix"};
};

struct KeyCase {
    const char* Path;
    bool Opens;
};

TEST_F(RegistryPosixTest, OpensMachineKeysWithoutRegardToCaseAndInThe32BitBranch)
{
    // A path opens when it is listed or is a parent of a listed key by whole parts.
    // "Software\Codemasters" has no line of its own but opens, while "Operation" is just the
    // beginning of a name and does not.
    const KeyCase cases[] = {
        {OfpKey, true},
        {"SOFTWARE\\codemasters\\operation flashpoint", true},
        {ResistanceKey, true}, // only under Wow6432Node
        {"Software\\Mixed\\Case", true},
        {"Software\\Codemasters", true}, // exists as the parent of the game keys
        {"Software\\Codemasters\\Operation", false},
        {"Software\\Codemasters\\Missing", false},
        {"Codemasters\\Operation Flashpoint", false},
    };
    Reg.SetRootKey(RootKey::LocalMachine);
    for (const auto& c : cases)
        EXPECT_EQ(Reg.OpenKey(c.Path, KeyAccess::OpenExisting), c.Opens) << c.Path;
}

// One of Text and Error is set in each case, and the loop picks its check by whether Text is null.
struct ReadCase {
    const char* Name;
    const char* Text; // nullptr when the read raises Error
    const char* Error;
};

TEST_F(RegistryPosixTest, ReadsMachineStrings)
{
    // Text ends at the first null, so "before\0after" reads as "before". In "Escapes" the hex
    // escape stops at g, which is no hex digit, giving "Ag". A missing value reads as empty text,
    // but one of another type raises, and that includes the expandable and multiple string types.
    const ReadCase cases[] = {
        {"main", "C:\\Games\\OFP", nullptr},
        {"MAIN", "C:\\Games\\OFP", nullptr},
        {"", "default text", nullptr},
        {"Escapes", "a\"b\\c\nd\re\tfAg", nullptr},
        {"Unicode", "Caf\xC3\xA9 \xE2\x82\xAC", nullptr},
        {"Truncated", "before", nullptr},
        {"AfterContinuation", "still read", nullptr},
        {"Missing", "", nullptr},
        {"Version", nullptr, "Invalid data type for 'Version'"},
        {"Blob", nullptr, "Invalid data type for 'Blob'"},
        {"Expand", nullptr, "Invalid data type for 'Expand'"},
        {"Multi", nullptr, "Invalid data type for 'Multi'"},
    };
    Reg.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(OfpKey, KeyAccess::OpenExisting));
    for (const auto& c : cases) {
        if (c.Text != nullptr)
            EXPECT_EQ(Reg.ReadString(c.Name), c.Text) << c.Name;
        else
            EXPECT_EQ(ErrorOf([&] { Reg.ReadString(c.Name); }), c.Error) << c.Name;
    }
}

TEST_F(RegistryPosixTest, ReadsMachineNumbersAsTruthValues)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(OfpKey, KeyAccess::OpenExisting));
    // 0x3e8 is 1000: a number other than zero is true, not just 1.
    EXPECT_TRUE(Reg.ReadBool("Version"));
    EXPECT_TRUE(Reg.ReadBool("version"));
    EXPECT_FALSE(Reg.ReadBool("Zero"));
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("main"); }), "Invalid data type for 'main'");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Blob"); }), "Invalid data type for 'Blob'");
    // Unlike ReadString, which returns empty text, ReadBool has no result to spare for a missing
    // value and raises, with a message that differs from the one for a wrong type.
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Missing"); }), "Failed to get data for 'Missing'");
}

TEST_F(RegistryPosixTest, OpenCloseAndRootKeyDecideWhichKeyIsRead)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    // With no key open, reads behave as they do for a missing value: empty text from ReadString,
    // an error from ReadBool.
    EXPECT_EQ(Reg.ReadString("main"), "");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Version"); }), "Failed to get data for 'Version'");

    ASSERT_TRUE(Reg.OpenKey(OfpKey, KeyAccess::OpenExisting));
    EXPECT_FALSE(Reg.OpenKey("Software\\Missing", KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("main"), "C:\\Games\\OFP") << "a failed open keeps the open key";

    ASSERT_TRUE(Reg.OpenKey(ResistanceKey, KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("main"), "D:\\FR");

    Reg.CloseKey();
    EXPECT_EQ(Reg.ReadString("main"), "");

    ASSERT_TRUE(Reg.OpenKey(OfpKey, KeyAccess::OpenExisting));
    // The root key has to be chosen before OpenKey, since choosing it afterwards loses the open
    // key even though OpenKey had succeeded.
    Reg.SetRootKey(RootKey::CurrentUser);
    EXPECT_EQ(Reg.ReadString("main"), "") << "choosing a root key closes the key";
}

TEST_F(RegistryPosixTest, MachineKeysAreNeverWritten)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    // For machine keys CreateIfMissing acts like OpenExisting: a missing key is refused and an
    // existing one opens, but for reading alone.
    EXPECT_FALSE(Reg.OpenKey("Software\\Dunmarrow\\Brimvale", KeyAccess::CreateIfMissing));
    ASSERT_TRUE(Reg.OpenKey(OfpKey, KeyAccess::CreateIfMissing));
    EXPECT_EQ(ErrorOf([&] { Reg.WriteBool("DKMStyle", true); }), "Failed to set data for 'DKMStyle'");
    // Compares the whole file, so even a rewrite that changed nothing but layout would be noticed.
    EXPECT_EQ(Temp.Read("prefix/system.reg"), SystemReg);
}

TEST_F(RegistryPosixTest, WithoutAPrefixNoMachineKeyOpens)
{
    Registry withoutPrefix;
    withoutPrefix.SetRootKey(RootKey::LocalMachine);
    EXPECT_FALSE(withoutPrefix.OpenKey(OfpKey, KeyAccess::OpenExisting));

    // The prefix folder stays and just the file goes, before Reg opens its first machine key. A
    // missing system.reg then counts as having no keys and is not an error.
    std::filesystem::remove(Temp / "prefix/system.reg");
    Reg.SetRootKey(RootKey::LocalMachine);
    EXPECT_FALSE(Reg.OpenKey(OfpKey, KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("main"), "");
}

TEST_F(RegistryPosixTest, ListsSubKeysOfTheKeyOrItsWow64Branch)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey("software\\codemasters", KeyAccess::OpenExisting));
    // The prefix holds Codemasters both directly and under Wow6432Node. The direct branch exists,
    // so its sub keys alone are listed and "Flashpoint Resistance" is not mixed in.
    EXPECT_EQ(Reg.SubKeyNames(), std::vector<std::string>{"Operation Flashpoint"});
    ASSERT_TRUE(Reg.OpenKey("Software\\Wow6432Node\\Codemasters", KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.SubKeyNames(), std::vector<std::string>{"Flashpoint Resistance"});
}

TEST_F(RegistryPosixTest, MissingSettingIsAnError)
{
    EXPECT_FALSE(Reg.OpenKey(SettingsKey, KeyAccess::OpenExisting));
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("DKMStyle"); }), "Failed to get data for 'DKMStyle'");
    // A failed OpenExisting must leave no trace on disk.
    EXPECT_FALSE(Temp.Exists("config/Dunmarrow"));
}

TEST_F(RegistryPosixTest, WrittenSettingIsReadBackAndStoredAsRegedit4)
{
    // A new registry object starts at HKEY_CURRENT_USER.
    ASSERT_TRUE(Reg.OpenKey(SettingsKey, KeyAccess::CreateIfMissing));
    // Creating the key writes the file at once, with a header and no values, before the first
    // setting is stored.
    EXPECT_EQ(SettingsFile(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n\n");

    Reg.WriteBool("DKMStyle", true);
    EXPECT_TRUE(Reg.ReadBool("DKMStyle"));
    EXPECT_EQ(SettingsFile(),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n\"DKMStyle\"=dword:00000001\n\n");

    // A second object shares nothing with Reg but the environment and the file, so what it reads
    // must have been saved.
    Registry later;
    ASSERT_TRUE(later.OpenKey(SettingsKey, KeyAccess::OpenExisting));
    EXPECT_TRUE(later.ReadBool("DKMStyle"));
    later.WriteBool("DKMStyle", false);
    EXPECT_FALSE(later.ReadBool("DKMStyle"));
    // False is stored as a zero number and the value is not removed, because ReadBool would raise
    // for a missing one.
    EXPECT_EQ(SettingsFile(),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n\"DKMStyle\"=dword:00000000\n\n");
}

TEST_F(RegistryPosixTest, WritingKeepsEverythingElseInTheFile)
{
    // The input differs from the written form in its CRLF line ends, a continued hex line and a
    // lower-case key path. This shows what a write may change and what it must keep.
    std::filesystem::create_directories(Temp / "config/Dunmarrow");
    Temp.Write("config/Dunmarrow/Brimvale.reg",
               "REGEDIT4\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
               "\"Path\"=\"C:\\\\Games\\\\\\\"x\\\"\"\r\n"
               "\"Blob\"=hex:01,02,\\\r\n"
               "  03\r\n"
               "\r\n"
               "[HKEY_CURRENT_USER\\software\\dunmarrow\\brimvale]\r\n"
               "\"DKMStyle\"=\"1\"\r\n"
               "@=\"kept\"\r\n");

    Reg.SetRootKey(RootKey::CurrentUser);
    ASSERT_TRUE(Reg.OpenKey(SettingsKey, KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("DKMStyle"), "1");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("DKMStyle"); }), "Invalid data type for 'DKMStyle'");

    Reg.WriteBool("DKMStyle", true);
    // Line ends become plain and the hex line is joined, while the order, the key's own spelling,
    // the other key and the default value stay. The text "1" turns into a number in its old place,
    // ahead of the default value.
    EXPECT_EQ(SettingsFile(), "REGEDIT4\n\n"
                              "[HKEY_CURRENT_USER\\Software\\Other]\n"
                              "\"Path\"=\"C:\\\\Games\\\\\\\"x\\\"\"\n"
                              "\"Blob\"=hex:01,02,03\n"
                              "\n"
                              "[HKEY_CURRENT_USER\\software\\dunmarrow\\brimvale]\n"
                              "\"DKMStyle\"=dword:00000001\n"
                              "@=\"kept\"\n"
                              "\n");
}

TEST_F(RegistryPosixTest, AnyNonZeroNumberIsTrue)
{
    // 0x80000000 has just its top bit set: it is negative as a signed number and has a zero low
    // bit, so a test for "greater than zero" or for the low bit would call it false.
    std::filesystem::create_directories(Temp / "config/Dunmarrow");
    Temp.Write("config/Dunmarrow/Brimvale.reg",
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n\"DKMStyle\"=dword:80000000\n");
    ASSERT_TRUE(Reg.OpenKey(SettingsKey, KeyAccess::OpenExisting));
    EXPECT_TRUE(Reg.ReadBool("DKMStyle"));
}

TEST_F(RegistryPosixTest, SettingsFolderDefaultsToHomeConfig)
{
    // Reg already exists at this point, so the test also requires that the config folder be worked
    // out when a key is opened and not when the object is built.
    Environment.Unset("XDG_CONFIG_HOME");
    ASSERT_TRUE(Reg.OpenKey(SettingsKey, KeyAccess::CreateIfMissing));
    Reg.WriteBool("DKMStyle", true);
    EXPECT_TRUE(Temp.Exists("home/.config/Dunmarrow/Brimvale.reg"));
    EXPECT_FALSE(Temp.Exists("config"));
}

TEST_F(RegistryPosixTest, SettingThatCannotBeWrittenRaises)
{
    // A plain file stands where a folder is needed, so the settings folder cannot be created,
    // whatever rights the user has.
    Temp.Write("plain-file", "x");
    Environment.Set("XDG_CONFIG_HOME", Temp / "plain-file/config");
    EXPECT_FALSE(Reg.OpenKey(SettingsKey, KeyAccess::CreateIfMissing));
    // The open failed and left no key, so the write raises where a silent return would lose the
    // setting.
    EXPECT_EQ(ErrorOf([&] { Reg.WriteBool("DKMStyle", false); }), "Failed to set data for 'DKMStyle'");
}

TEST_F(RegistryPosixTest, FailedWriteOfAnOpenKeyRaisesAndKeepsTheOldValue)
{
    ASSERT_TRUE(Reg.OpenKey(SettingsKey, KeyAccess::CreateIfMissing));
    Reg.WriteBool("DKMStyle", false);
    // A folder in the file's place can be neither read nor replaced.
    std::filesystem::remove(Temp / "config/Dunmarrow/Brimvale.reg");
    std::filesystem::create_directory(Temp / "config/Dunmarrow/Brimvale.reg");

    EXPECT_EQ(ErrorOf([&] { Reg.WriteBool("DKMStyle", true); }), "Failed to set data for 'DKMStyle'");
    // The file can no longer be read, so this false comes from what the object holds. A failed
    // write must not leave the new value there.
    EXPECT_FALSE(Reg.ReadBool("DKMStyle"));
}

} // namespace

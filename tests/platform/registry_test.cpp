#include "platform/registry.h"

#include "platform/registry_seed.h"

#include "support/error_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <stdexcept>
#include <string>

namespace {

using testing_support::ErrorOf;

using platform::KeyAccess;
using platform::Registry;
using platform::RootKey;
using testing_support::MachineTestKey;
using testing_support::UserTestKey;

// The same promises on every system: what each type of value reads as, and the texts of the
// errors that reach the user.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Seed.Ready)
            GTEST_SKIP() << "this user may not create machine keys";
        Seed.MachineString("main", "C:\\Games\\OFP");
        Seed.MachineNumber("Version", 1000);
        Seed.MachineNumber("Zero", 0);
        Seed.MachineBinary("Blob");
    }

    testing_support::RegistrySeed Seed;
    Registry Reg{Seed.MachinePrefix()};
};

TEST_F(RegistryTest, ReadsEachTypeOfMachineValueOrRaisesItsError)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::OpenExisting));

    EXPECT_EQ(Reg.ReadString("main"), "C:\\Games\\OFP");
    EXPECT_EQ(Reg.ReadString("MAIN"), "C:\\Games\\OFP");
    EXPECT_EQ(Reg.ReadString("Missing"), "");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadString("Version"); }), "Invalid data type for 'Version'");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadString("Blob"); }), "Invalid data type for 'Blob'");

    EXPECT_TRUE(Reg.ReadBool("Version"));
    EXPECT_FALSE(Reg.ReadBool("Zero"));
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("main"); }), "Invalid data type for 'main'");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Blob"); }), "Invalid data type for 'Blob'");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Missing"); }), "Failed to get data for 'Missing'");
}

TEST_F(RegistryTest, OpenCloseAndRootKeyDecideWhichKeyIsRead)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    EXPECT_EQ(Reg.ReadString("main"), "");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("Version"); }), "Failed to get data for 'Version'");
    EXPECT_EQ(ErrorOf([&] { Reg.WriteBool("DKMStyle", true); }), "Failed to set data for 'DKMStyle'");
    // The window words it from its kind and the value's name.
    try {
        Reg.WriteString("OtherFolder", "x");
        ADD_FAILURE() << "no error";
    } catch (const platform::ReasonError& error) {
        EXPECT_EQ(error.Cause().Kind, platform::ReasonKind::SettingUnwritable);
        EXPECT_EQ(error.Cause().Names, std::vector<std::string>{"OtherFolder"});
    }

    ASSERT_TRUE(Reg.OpenKey("SOFTWARE\\dunmarrow\\brimvaletest\\machine", KeyAccess::OpenExisting));
    EXPECT_FALSE(Reg.OpenKey("Software\\Dunmarrow\\BrimvaleTest\\Missing", KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("main"), "C:\\Games\\OFP") << "a failed open keeps the open key";

    Reg.CloseKey();
    EXPECT_EQ(Reg.ReadString("main"), "");

    ASSERT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::OpenExisting));
    Reg.SetRootKey(RootKey::CurrentUser);
    EXPECT_EQ(Reg.ReadString("main"), "") << "choosing a root key closes the key";
}

TEST_F(RegistryTest, ListsTheSubKeysOfTheOpenKey)
{
    Seed.MachineSubKey("Game 1");
    Seed.MachineSubKey("Game 2\\Deeper");
    Reg.SetRootKey(RootKey::LocalMachine);
    EXPECT_TRUE(Reg.SubKeyNames().empty()) << "no key is open";
    ASSERT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::OpenExisting));
    auto names = Reg.SubKeyNames();
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Game 1", "Game 2"}));
    ASSERT_TRUE(Reg.OpenKey(std::string(MachineTestKey) + "\\Game 1", KeyAccess::OpenExisting));
    EXPECT_TRUE(Reg.SubKeyNames().empty());
}

TEST_F(RegistryTest, MachineKeysAreOnlyRead)
{
    Reg.SetRootKey(RootKey::LocalMachine);
    EXPECT_FALSE(Reg.OpenKey("Software\\Dunmarrow\\BrimvaleTest\\New", KeyAccess::CreateIfMissing));
    ASSERT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::CreateIfMissing));
    EXPECT_EQ(ErrorOf([&] { Reg.WriteBool("DKMStyle", true); }), "Failed to set data for 'DKMStyle'");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("DKMStyle"); }), "Failed to get data for 'DKMStyle'");
}

TEST_F(RegistryTest, UserSettingIsCreatedWrittenAndReadBack)
{
    // A new registry object starts at HKEY_CURRENT_USER.
    EXPECT_FALSE(Reg.OpenKey(UserTestKey, KeyAccess::OpenExisting));
    ASSERT_TRUE(Reg.OpenKey(UserTestKey, KeyAccess::CreateIfMissing));
    Reg.WriteBool("DKMStyle", true);
    EXPECT_TRUE(Reg.ReadBool("DKMStyle"));

    Registry later;
    ASSERT_TRUE(later.OpenKey(UserTestKey, KeyAccess::OpenExisting));
    EXPECT_TRUE(later.ReadBool("DKMStyle"));
    later.WriteBool("DKMStyle", false);
    EXPECT_FALSE(later.ReadBool("DKMStyle"));
    later.WriteString("OtherFolder", "D:\\Mods");
    EXPECT_EQ(later.ReadString("OtherFolder"), "D:\\Mods");

    Registry third;
    ASSERT_TRUE(third.OpenKey(UserTestKey, KeyAccess::OpenExisting));
    EXPECT_EQ(third.ReadString("OtherFolder"), "D:\\Mods");
    EXPECT_FALSE(third.ReadBool("DKMStyle")) << "writing a string keeps the other values";
    third.CloseKey();
    EXPECT_EQ(ErrorOf([&] { third.WriteString("OtherFolder", "x"); }), "Failed to set data for 'OtherFolder'");
}

TEST_F(RegistryTest, ASettingStoredAsTextIsOfTheWrongType)
{
    Seed.UserString("DKMStyle", "1");
    ASSERT_TRUE(Reg.OpenKey(UserTestKey, KeyAccess::OpenExisting));
    EXPECT_EQ(Reg.ReadString("DKMStyle"), "1");
    EXPECT_EQ(ErrorOf([&] { Reg.ReadBool("DKMStyle"); }), "Invalid data type for 'DKMStyle'");
}

} // namespace

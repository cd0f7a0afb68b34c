/*
 * Checks what needs a real Windows registry: string values with unusual types or endings, and the
 * choice between the 32-bit and 64-bit views. The seed makes the machine key and stores raw bytes
 * in it, and the registry object then opens that key and reads them.
 */
#include "platform/registry.h"

#include "platform/registry_seed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::KeyAccess;
using platform::Registry;
using platform::RootKey;
using testing_support::MachineTestKey;

class RegistryWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Seed.Ready)
            GTEST_SKIP() << "this user may not create machine keys";
        Reg.SetRootKey(RootKey::LocalMachine);
    }

    testing_support::RegistrySeed Seed;
    Registry Reg;
};

TEST_F(RegistryWindowsTest, ReadsStringsAsStored)
{
    using namespace std::string_literals;
    // The s suffix keeps nulls inside the literals, where a char pointer would stop at the first
    // one. "Unterminated" is stored as six bytes with no null, so the reader must add the end
    // itself.
    Seed.MachineValue("Expand", REG_EXPAND_SZ, "%SystemRoot%\\OFP\0"s);
    Seed.MachineValue("Unterminated", REG_SZ, "C:\\OFP"s);
    Seed.MachineValue("Truncated", REG_SZ, "before\0after\0"s);
    Seed.MachineValue("Multi", REG_MULTI_SZ, "a\0b\0\0"s);
    ASSERT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::OpenExisting));

    // Variables in expandable strings stay as written.
    EXPECT_EQ(Reg.ReadString("Expand"), "%SystemRoot%\\OFP");
    EXPECT_EQ(Reg.ReadString("Unterminated"), "C:\\OFP");
    EXPECT_EQ(Reg.ReadString("Truncated"), "before");
    EXPECT_THROW(Reg.ReadString("Multi"), std::runtime_error);
}

// The game's 32-bit installer writes to the 32-bit view; a key only in the 64-bit view is not it.
TEST_F(RegistryWindowsTest, ReadsMachineKeysInThe32BitView)
{
    // This key lies outside the tree the seed removes, so the test deletes it itself.
    constexpr const char* Only64 = "Software\\Dunmarrow\\BrimvaleTest64";
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, Only64, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(key);

    // Must be asked while the key still exists: after the deletion it would be false in either
    // view.
    const bool opened = Reg.OpenKey(Only64, KeyAccess::OpenExisting);
    ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, Only64, KEY_WOW64_64KEY, 0);

    EXPECT_FALSE(opened);
    // Shows that the same object does open a key in the 32-bit view, so the refusal above comes
    // from the view.
    EXPECT_TRUE(Reg.OpenKey(MachineTestKey, KeyAccess::OpenExisting));
}

} // namespace

#include "platform/text_codec.h"

#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A name in a file that does not convert is kept and matched as its bytes stand.
TEST(CodePageToFileName, GivesNothingForBytesTheCodePageLeavesUndefined)
{
    const platform::CodePageCodec codec(1252);
    EXPECT_EQ(platform::CodePageToFileName(codec, "a\x81.pbo"), std::nullopt);
    EXPECT_EQ(platform::CodePageToFileName(codec, "f\xFCr.pbo"), "f\u00FCr.pbo");
    EXPECT_EQ(platform::FileNameToCodePage(codec, "\u4E2D.pbo"), std::nullopt);
}

// The game's prefix decides the code page; without one that names it, the user's locale does.
TEST(GameCodePage, ComesFromThePrefixElseTheLocale)
{
    testing_support::TempFolder temp;
    testing_support::ScopedEnvironment environment;
    std::filesystem::create_directories(temp / "prefix");
    const std::string prefix = temp / "prefix";
    environment.Unset("LC_ALL");
    environment.Unset("LC_CTYPE");
    environment.Set("LANG", "pl_PL.UTF-8");
    EXPECT_EQ(platform::GameCodePage(prefix), 1250u);

    environment.Set("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(platform::GameCodePage(prefix), 1251u);

    const struct {
        const char* Acp;
        unsigned Expected;
    } cases[] {{"1253", 1253}, {"1252", 1252}, {"no number", 1251}, {"99999", 1251}};
    for (const auto& c : cases) {
        temp.Write("prefix/system.reg", std::string("WINE REGISTRY Version 2\n\n"
                                                    "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1\n"
                                                    "\"ACP\"=\"") + c.Acp + "\"\n\"OEMCP\"=\"852\"\n");
        EXPECT_EQ(platform::GameCodePage(prefix), c.Expected) << c.Acp;
    }
    EXPECT_EQ(platform::GameCodePage(""), 1251u) << "no prefix names no code page";
}

} // namespace

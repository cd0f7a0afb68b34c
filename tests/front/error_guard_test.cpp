#include "front/error_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ErrorTextCase {
    const char* Message;
    const char* Shown;
};

class ErrorTextTest : public testing::TestWithParam<ErrorTextCase> {};

// Only a last character that sorts after "." takes a full stop; bytes above 0x7F count as
// unsigned, as the code page's letters do.
TEST_P(ErrorTextTest, EndsAsASentence)
{
    EXPECT_EQ(front::ErrorText(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorTextTest,
                         testing::Values(ErrorTextCase{"Cannot open file a.txt", "Cannot open file a.txt."},
                                         ErrorTextCase{"Disk full.", "Disk full."},
                                         ErrorTextCase{"Error:invalid file format!", "Error:invalid file format!"},
                                         ErrorTextCase{"path ends in a separator/", "path ends in a separator/."},
                                         ErrorTextCase{"caf\xE9", "caf\xE9."},
                                         ErrorTextCase{"", ""}));

} // namespace

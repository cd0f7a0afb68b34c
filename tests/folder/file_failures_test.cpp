#include "folder/file_failures.h"

#include <gtest/gtest.h>

namespace {

TEST(DescribeFailures, ListsTheFirstTwentyAndCountsTheRest)
{
    std::vector<folder::FileFailure> failures;
    for (int i = 0; i < 20; ++i)
        failures.push_back({"f" + std::to_string(i) + ".pbo", platform::Failure("busy")});
    const auto twenty = folder::DescribeFailures("Not renamed:", failures);
    EXPECT_EQ(twenty.Text.substr(0, 31), "Not renamed:\nf0.pbo: busy\nf1.pb");
    EXPECT_TRUE(twenty.Details.empty());

    failures.push_back({"f20.pbo", platform::Failure("busy")});
    failures.push_back({"f21.pbo", platform::Failure("gone")});
    const auto more = folder::DescribeFailures("Not renamed:", failures);
    EXPECT_EQ(more.Text, twenty.Text + "\n... and 2 more");
    EXPECT_EQ(more.Details, twenty.Text + "\nf20.pbo: busy\nf21.pbo: gone");
}

TEST(Counted, SaysOneInTheSingular)
{
    EXPECT_EQ(folder::Counted(0, "file", "files"), "0 files");
    EXPECT_EQ(folder::Counted(1, "file", "files"), "1 file");
    EXPECT_EQ(folder::Counted(2, "file", "files"), "2 files");
}

} // namespace

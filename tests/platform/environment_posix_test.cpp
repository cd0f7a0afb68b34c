#include "platform/environment.h"

#include "platform/scoped_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(EnvironmentValue, TellsAnEmptyValueFromAnUnsetVariable)
{
    testing_support::ScopedEnvironment environment;
    environment.Set("BRIMVALE_TEST_SET", "/some where");
    environment.Set("BRIMVALE_TEST_EMPTY", "");
    environment.Unset("BRIMVALE_TEST_UNSET");

    EXPECT_EQ(platform::EnvironmentValue("BRIMVALE_TEST_SET"), std::optional<std::string>("/some where"));
    EXPECT_EQ(platform::EnvironmentValue("BRIMVALE_TEST_EMPTY"), std::optional<std::string>(""));
    EXPECT_EQ(platform::EnvironmentValue("BRIMVALE_TEST_UNSET"), std::nullopt);
}

} // namespace

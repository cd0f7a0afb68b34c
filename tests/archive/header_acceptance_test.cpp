#include "archive/header_acceptance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using archive::HeaderRefusalKind;
using archive::PboProperty;

// What the game refuses travels as its kind and the value it refuses, beside the English that
// the command line says.
TEST(HeaderAcceptanceTest, ARefusalIsItsKindAndTheValueRefused)
{
    const struct {
        std::vector<PboProperty> Properties;
        std::optional<HeaderRefusalKind> Kind;
        std::string Value;
        std::string Text;
    } cases[] = {
        {{{"prefix", "tanks"}}, std::nullopt, "", ""},
        {{{"PRODUCT", "ofp: resistance"}}, std::nullopt, "", ""},
        {{{"product", "Arma 3"}, {"product", "OFP: Resistance"}}, HeaderRefusalKind::OtherProduct, "Arma 3",
         "its header names the product \"Arma 3\", not this game"},
        {{{"product", "OFP: Cold War Crisis"}, {"PboVersion", "2"}}, HeaderRefusalKind::LaterPboVersion, "2",
         "its header has the pboVersion \"2\" of an archive packed for a later game"},
        {{{"product", "Arma \xE8"}}, HeaderRefusalKind::OtherProduct, "Arma \xE8",
         "its header names the product \"Arma \xE8\", not this game"},
    };
    for (const auto& c : cases) {
        const std::optional<archive::HeaderRefusal> refusal = archive::RefusalOfHeader(c.Properties);
        ASSERT_EQ(refusal.has_value(), c.Kind.has_value()) << c.Text;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->Refusal, *c.Kind);
        EXPECT_EQ(refusal->Value, c.Value);
        EXPECT_EQ(refusal->Text, c.Text);
        EXPECT_EQ(archive::RefusalOf(refusal->Refusal, refusal->Value), *refusal);
    }
}

} // namespace

#include "platform/caption_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CaptionKey;
using platform::CompareCaptionKeys;
using platform::MakeCaptionKey;

// The order observed from the Windows comparison, on names that each differ at one level.
const std::vector<std::string> Ordered {
    "a b.pbo", "a.pbo",   "'a.pbo",    "-a.pbo",     "A.pbo",    "a_b.pbo", "a~.pbo",
    "a1.pbo",  "a10.pbo", "a2.pbo",    "ab.pbo",     "a'b.pbo",  "a-b.pbo", "apple.pbo",
    "Banana.pbo", "cherry.pbo", "coop", "coo-p",     "co-op",    "c-oop",   "cOop",
    "coop.pbo", "co-op.pbo", "Coop.pbo", "COOP.pbo",
};

// Every printable byte but the set-aside hyphen and apostrophe, in its first-level order.
std::vector<std::string> FirstLevelSequence()
{
    std::vector<std::string> sequence;
    for (const char c : std::string(" !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>0123456789abcdefghijklmnopqrstuvwxyz"))
        sequence.emplace_back(1, c);
    return sequence;
}

int Compare(const std::string& a, const std::string& b)
{
    return CompareCaptionKeys(MakeCaptionKey(a), MakeCaptionKey(b));
}

void ExpectStrictlyAscending(const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        EXPECT_LT(Compare(names[i], names[i + 1]), 0) << '"' << names[i] << "\" before \"" << names[i + 1] << '"';
        EXPECT_GT(Compare(names[i + 1], names[i]), 0) << '"' << names[i + 1] << "\" after \"" << names[i] << '"';
    }
}

TEST(CaptionOrder, SortsAShuffledListIntoTheObservedOrder)
{
    std::vector<std::pair<CaptionKey, std::string>> keyed;
    for (const auto& name : Ordered)
        keyed.emplace_back(MakeCaptionKey(name), name);
    std::shuffle(keyed.begin(), keyed.end(), std::mt19937(12345));

    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return platform::CaptionLess(a.first, b.first); });

    std::vector<std::string> sorted;
    for (const auto& [key, name] : keyed)
        sorted.push_back(name);
    EXPECT_EQ(sorted, Ordered);
}

TEST(CaptionOrder, OrdersEveryAdjacentPairStrictly)
{
    ExpectStrictlyAscending(Ordered);
}

TEST(CaptionOrder, NeverComparesDifferentNamesEqual)
{
    std::vector<std::string> names = Ordered;
    names.insert(names.end(), {"", "-", "'", "--", "-'", "'-", "a-'b", "a'-b", "ab-", "ab'", "AB", "aB", "Ab"});
    for (const auto& a : names) {
        EXPECT_EQ(Compare(a, a), 0) << a;
        for (const auto& b : names) {
            if (a == b)
                continue;
            EXPECT_NE(Compare(a, b), 0) << '"' << a << "\" and \"" << b << '"';
            EXPECT_EQ(Compare(a, b) < 0, Compare(b, a) > 0) << '"' << a << "\" and \"" << b << '"';
        }
    }
}

TEST(CaptionOrder, PutsSymbolsBeforeDigitsBeforeLetters)
{
    auto sequence = FirstLevelSequence();
    for (auto& name : sequence)
        name = "x" + name + "y";
    ExpectStrictlyAscending(sequence);
}

TEST(CaptionOrder, LetsLetterCaseAndMarksMatterOnlyBetweenOtherwiseEqualNames)
{
    const std::vector<std::pair<std::string, std::string>> ordered {
        {"a", "B"},          {"B", "c"},          {"a-z", "b"},
        {"a'b", "aB"},       {"ab-", "a-b"},      {"a'-b", "a-'b"},   {"ab-c", "a-bc"},
        {"zz", "ZZ"},        {"zZ", "Zz"},        {"-a", "B"},
    };
    for (const auto& [before, after] : ordered)
        EXPECT_LT(Compare(before, after), 0) << '"' << before << "\" before \"" << after << '"';
}

TEST(CaptionOrder, OrdersMarksInNamesLongerThanAnyFileName)
{
    const std::string letters(70000, 'a');
    EXPECT_LT(Compare(letters + "-", "-" + letters), 0);
    EXPECT_LT(Compare(letters, letters + "-"), 0);
    EXPECT_NE(Compare(letters + "-b", letters + "b-"), 0);
}

} // namespace

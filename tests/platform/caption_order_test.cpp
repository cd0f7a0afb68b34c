#include "platform/caption_order.h"

#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CaptionCollation;
using platform::CaptionKey;
using platform::CompareCaptionKeys;
using platform::MakeCaptionKey;

const std::vector<unsigned> GameCodePages {1250, 1251, 1252, 1253, 1254};

std::string CodePageName(const testing::TestParamInfo<unsigned>& info)
{
    return "CodePage" + std::to_string(info.param);
}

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

class CaptionOrderTest {
protected:
    explicit CaptionOrderTest(unsigned codePage) : Collation(codePage) {}

    int Compare(const std::string& a, const std::string& b) const
    {
        return CompareCaptionKeys(MakeCaptionKey(a, Collation), MakeCaptionKey(b, Collation));
    }

    void ExpectStrictlyAscending(const std::vector<std::string>& names) const
    {
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            EXPECT_LT(Compare(names[i], names[i + 1]), 0) << '"' << names[i] << "\" before \"" << names[i + 1] << '"';
            EXPECT_GT(Compare(names[i + 1], names[i]), 0) << '"' << names[i + 1] << "\" after \"" << names[i] << '"';
        }
    }

    std::vector<std::string> ShuffledAndSorted(const std::vector<std::string>& names) const
    {
        std::vector<std::pair<CaptionKey, std::string>> keyed;
        for (const auto& name : names)
            keyed.emplace_back(MakeCaptionKey(name, Collation), name);
        std::shuffle(keyed.begin(), keyed.end(), std::mt19937(12345));
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return platform::CaptionLess(a.first, b.first); });
        std::vector<std::string> sorted;
        for (const auto& [key, name] : keyed)
            sorted.push_back(name);
        return sorted;
    }

    const CaptionCollation Collation;
};

// ASCII keeps one order in every code page.
class CaptionOrder : public CaptionOrderTest, public testing::TestWithParam<unsigned> {
protected:
    CaptionOrder() : CaptionOrderTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(GameCodePages, CaptionOrder, testing::ValuesIn(GameCodePages), CodePageName);

TEST_P(CaptionOrder, SortsAShuffledListIntoTheObservedOrder)
{
    EXPECT_EQ(ShuffledAndSorted(Ordered), Ordered);
}

TEST_P(CaptionOrder, OrdersEveryAdjacentPairStrictly)
{
    ExpectStrictlyAscending(Ordered);
}

TEST_P(CaptionOrder, NeverComparesDifferentNamesEqual)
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

TEST_P(CaptionOrder, PutsSymbolsBeforeDigitsBeforeLetters)
{
    auto sequence = FirstLevelSequence();
    for (auto& name : sequence)
        name = "x" + name + "y";
    ExpectStrictlyAscending(sequence);
}

TEST_P(CaptionOrder, LetsLetterCaseAndMarksMatterOnlyBetweenOtherwiseEqualNames)
{
    const std::vector<std::pair<std::string, std::string>> ordered {
        {"a", "B"},          {"B", "c"},          {"a-z", "b"},
        {"a'b", "aB"},       {"ab-", "a-b"},      {"a'-b", "a-'b"},   {"ab-c", "a-bc"},
        {"zz", "ZZ"},        {"zZ", "Zz"},        {"-a", "B"},
    };
    for (const auto& [before, after] : ordered)
        EXPECT_LT(Compare(before, after), 0) << '"' << before << "\" before \"" << after << '"';
}

TEST_P(CaptionOrder, OrdersMarksInNamesLongerThanAnyFileName)
{
    const std::string letters(70000, 'a');
    EXPECT_LT(Compare(letters + "-", "-" + letters), 0);
    EXPECT_LT(Compare(letters, letters + "-"), 0);
    EXPECT_NE(Compare(letters + "-b", letters + "b-"), 0);
}

// Names with the letters of each code page, in UTF-8, in the order that lstrcmpA gives them
// under Wine in that code page: letters with accents beside their plain letters (or after them
// where the language of the code page has them as letters of their own), then accents, then
// case; ligatures as their letters; dashes set aside like hyphens. Names that the comparison calls
// equal (a ligature and its letters, a soft hyphen that counts for nothing) differ by their bytes.
struct CodePageOrder {
    unsigned CodePage;
    std::vector<std::string> Names;
};

const std::vector<CodePageOrder> AccentedOrders {
    {1252, {"!x.pbo", "\u20ACuro.pbo", "1.pbo", "\u00B9.pbo", "2.pbo", "ab.pbo", "a\u00ADb.pbo", "a-b.pbo", "a\u2013b.pbo",
            "a\u2014b.pbo", "aeon.pbo", "\u00E6on.pbo", "Aeon.pbo", "\u00C6on.pbo", "apple.pbo", "Apple.pbo",
            "\u00E4pple.pbo", "\u00C4pple.pbo", "\u00C4rger.pbo", "eclair.pbo", "Eclair.pbo", "\u00E9clair.pbo",
            "\u00C9clair.pbo", "ecole.pbo", "naive.pbo", "na\u00EFve.pbo", "Strasse.pbo", "Stra\u00DFe.pbo",
            "Strasze.pbo", "uber.pbo", "Uber.pbo", "\u00FCber.pbo", "\u00DCber.pbo", "x^y.pbo", "x\u02C6y.pbo",
            "zulu.pbo"}},
    // Observed in Polish: its own letters (ą ć ę ł ń ó ś ź ż) follow their plain ones; Czech
    // and Slovak letters sort with theirs.
    {1250, {"cas.pbo", "\u010Das.pbo", "\u010Cas.pbo", "cesta.pbo", "\u0107ma.pbo", "dom.pbo", "lad.pbo",
            "\u013Ead.pbo", "lody.pbo", "lzy.pbo", "\u0142\u0105ka.pbo", "reka.pbo", "\u0159eka.pbo", "rez.pbo",
            "zeme.pbo", "zem\u011B.pbo", "\u017Eena.pbo", "zima.pbo", "zulu.pbo", "\u017Ale.pbo",
            "\u017Caba.pbo"}},
    {1251, {"apple.pbo", "nota.pbo", "\u21165.pbo", "opera.pbo", "zulu.pbo", "\u0430\u0440\u0431\u0443\u0437.pbo",
            "\u0410\u0440\u0431\u0443\u0437.pbo", "\u0435\u0436.pbo", "\u0451\u0436.pbo", "\u0401\u0436.pbo",
            "\u0435\u043B\u044C.pbo", "\u0436\u0443\u043A.pbo", "\u044F\u0431\u043B\u043E\u043A\u043E.pbo"}},
    {1253, {"zulu.pbo", "\u03B1\u03BB\u03C6\u03B1.pbo", "\u0391\u03BB\u03C6\u03B1.pbo",
            "\u03AC\u03BB\u03C6\u03B1.pbo", "\u0386\u03BB\u03C6\u03B1.pbo", "\u03B2\u03B7\u03C4\u03B1.pbo",
            "\u03C3\u03BF\u03C6\u03BF\u03C3.pbo", "\u03C3\u03BF\u03C6\u03BF\u03C2.pbo",
            "\u03A3\u03BF\u03C6\u03BF\u03C2.pbo", "\u03C9\u03BC\u03B5\u03B3\u03B1.pbo"}},
    // Observed in Turkish: ç ğ ö ş ü are letters of their own; dotless ı and dotted İ are i with
    // accents.
    {1254, {"cadde.pbo", "cuma.pbo", "\u00E7ar\u015F\u0131.pbo", "dag.pbo", "da\u011F.pbo", "dah.pbo",
            "isim.pbo", "Isim.pbo", "\u0131s\u0131m.pbo", "\u0130sim.pbo", "ordu.pbo", "\u00F6dev.pbo",
            "sabah.pbo", "\u015Feker.pbo", "uzun.pbo", "\u00FCz\u00FCm.pbo", "vapur.pbo"}},
};

std::string CodePageOfOrder(const testing::TestParamInfo<CodePageOrder>& info)
{
    return "CodePage" + std::to_string(info.param.CodePage);
}

// The names as the file system holds them: UTF-8 on Linux, the code page's bytes on Windows.
class AccentedCaptionOrder : public CaptionOrderTest, public testing::TestWithParam<CodePageOrder> {
protected:
    AccentedCaptionOrder() : CaptionOrderTest(GetParam().CodePage)
    {
        const platform::CodePageCodec codec(GetParam().CodePage);
        for (const auto& text : GetParam().Names)
            Names.push_back(platform::CodePageToFileName(codec, codec.FromUtf8(text).value()).value());
    }

    void SetUp() override
    {
#ifdef _WIN32
        // lstrcmpA compares in the system's code page; a Wine started with LANG set to a locale of
        // another code page runs that one.
        if (GetParam().CodePage != platform::GameCodePage({}))
            GTEST_SKIP() << "the system compares in code page " << platform::GameCodePage({});
#endif
    }

    std::vector<std::string> Names;
};

INSTANTIATE_TEST_SUITE_P(GameCodePages, AccentedCaptionOrder, testing::ValuesIn(AccentedOrders), CodePageOfOrder);

TEST_P(AccentedCaptionOrder, OrdersEveryPairAsObserved)
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        for (std::size_t j = i + 1; j < Names.size(); ++j) {
            EXPECT_LT(Compare(Names[i], Names[j]), 0) << GetParam().Names[i] << " before " << GetParam().Names[j];
            EXPECT_GT(Compare(Names[j], Names[i]), 0) << GetParam().Names[j] << " after " << GetParam().Names[i];
        }
    }
}

} // namespace

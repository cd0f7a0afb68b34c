#include "form_test.h"

#include "archive/pbo_writer.h"
#include "ui/check_report_form.h"
#include "ui/config_wording.h"
#include "ui/info_form.h"
#include "ui/languages.h"

#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTest>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

using archive::ConfigFault;
using archive::ConfigFaultKind;
using archive::ExpectedThing;

ConfigFault Fault(ConfigFaultKind kind, std::size_t number = 0, std::string name = {})
{
    ConfigFault fault = archive::FaultOf(kind, number, std::move(name));
    fault.Text = "the reader's own English";
    return fault;
}

ConfigFault Named(ConfigFault fault, std::string member)
{
    fault.Member = std::move(member);
    return fault;
}

ConfigFault At(ConfigFault fault, std::string member, std::optional<std::size_t> line)
{
    fault.Place = archive::TextPlace{std::move(member), line};
    return fault;
}

ConfigFault Unexpected(std::optional<std::string> token, ExpectedThing expected, std::string name = {})
{
    ConfigFault fault = Fault(ConfigFaultKind::Unexpected, 0, std::move(name));
    fault.Token = std::move(token);
    fault.Expected = expected;
    return fault;
}

ConfigFault WithCause(ConfigFault fault, const char* cause)
{
    fault.Cause = platform::Failure(cause);
    return fault;
}

ConfigFault Damaged(archive::PackedDamage damage)
{
    ConfigFault fault = Named(Fault(ConfigFaultKind::MemberDamaged), "config.cpp");
    fault.Packing = damage;
    return fault;
}

ConfigFault Binarized(archive::BinarizedDamage damage)
{
    ConfigFault fault = Named(Fault(ConfigFaultKind::Binarized), "config.bin");
    fault.Binarized = damage;
    return fault;
}

struct WordingCase {
    const char* Language;
    ConfigFault Fault;
    const char* Said;
};

void PrintTo(const WordingCase& wordingCase, std::ostream* out)
{
    *out << wordingCase.Language << " " << wordingCase.Said;
}

class ConfigFaultWordingTest : public testing::TestWithParam<WordingCase> {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// Each kind is said with what it names: the member, the place, what stood there, the limit; the
// names in the configs' code page, the system's reason in its own words.
TEST_P(ConfigFaultWordingTest, WordsTheKindWithItsDetails)
{
    ui::SpeakLanguage(GetParam().Language);
    const platform::CodePageCodec codec(1250);

    EXPECT_EQ(ui::ConfigFaultText(GetParam().Fault, codec).toStdString(), GetParam().Said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFaultWordingTest,
    testing::Values(
        WordingCase{"en", At(Fault(ConfigFaultKind::StrayBrace), "data\\cfg.hpp", 7), "a '}' closes no class (data\\cfg.hpp, line 7)"},
        WordingCase{"cs", At(Fault(ConfigFaultKind::StrayBrace), "data\\cfg.hpp", 7), "'}' neuzavírá žádnou třídu (data\\cfg.hpp, řádek 7)"},
        WordingCase{"de", At(Fault(ConfigFaultKind::TextEndsInClass), "", std::nullopt),
                    "der Text endet innerhalb einer Klasse (am Ende des Textes)"},
        // A loose config names its file first; a token in code page 1250 shows as its letters.
        WordingCase{"pl", Named(At(Unexpected("\xE8", ExpectedThing::ArrayBrace, "units"), "config.cpp", 3), "config.cpp"),
                    "config.cpp: 'č' stoi tam, gdzie powinno być: '{' po units[] = (config.cpp, wiersz 3)"},
        WordingCase{"ru", At(Unexpected(std::nullopt, ExpectedThing::Assign, "units"), "", std::nullopt),
                    "текст обрывается там, где должно быть: '=' после units (в конце текста)"},
        WordingCase{"en", Unexpected("=", ExpectedThing::ClassBody, "A"), "'=' stands where '{' or ';' after class A should be"},
        WordingCase{"cs", At(Fault(ConfigFaultKind::ArgumentsNotClosed, 0, "MACRO"), "config.cpp", 2),
                    "argumenty #define MACRO nejsou uzavřené (config.cpp, řádek 2)"},
        WordingCase{"de", Fault(ConfigFaultKind::DefinesTooDeep, 64), "seine #define sind tiefer als 64 Ebenen verschachtelt"},
        WordingCase{"cs", Fault(ConfigFaultKind::ExpandedTooLarge, 4194304), "jeho #include a #define dávají víc než 4194304 bajtů textu"},
        WordingCase{"cs", Fault(ConfigFaultKind::TooManyIncludes, 4096), "vkládá víc než 4096 souborů"},
        WordingCase{"pl", Fault(ConfigFaultKind::TooManyLookups, 256), "szuka w archiwum ponad 256 plików"},
        WordingCase{"ru", Named(Fault(ConfigFaultKind::ReadingTooLarge, 256), "config.bin"),
                    "config.bin: чтение архива заняло бы больше 256 МБ"},
        WordingCase{"de", Fault(ConfigFaultKind::ReadingStopped), "das Lesen wurde abgebrochen"},
        WordingCase{"cs", WithCause(Fault(ConfigFaultKind::ArchiveUnopened), "Permission denied"),
                    "archiv nelze přečíst: Permission denied"},
        WordingCase{"de", Fault(ConfigFaultKind::NotAnArchive),
                    "das Archiv kann nicht gelesen werden: es ist kein PBO-Archiv, oder sein Inhaltsverzeichnis ist abgeschnitten"},
        WordingCase{"pl", Fault(ConfigFaultKind::ArchiveCutShort), "archiwum jest ucięte: dane jego plików sięgają poza koniec pliku"},
        WordingCase{"ru", Named(Fault(ConfigFaultKind::MemberEncrypted), "config.cpp"), "config.cpp зашифрован, его нельзя показать"},
        WordingCase{"cs", Damaged(archive::PackedDamage::Checksum), "config.cpp: jeho komprimovaná data neodpovídají kontrolnímu součtu"},
        WordingCase{"de", Damaged(archive::PackedDamage::Other), "config.cpp: seine gepackten Daten sind beschädigt"},
        WordingCase{"pl", Named(Fault(ConfigFaultKind::MemberTooLarge), "config.bin"), "config.bin jest za duży, by go odczytać"},
        WordingCase{"cs", Binarized({archive::BinarizedFaultKind::CutShortInString, 0, 29}),
                    "config.bin: binarizovaný config je poškozený (useknutý uvnitř řetězce u bajtu 29)"},
        WordingCase{"de", Binarized({}), "config.bin ist in einem Format binarisiert, das Brimvale nicht liest"},
        WordingCase{"ru", WithCause(Named(Fault(ConfigFaultKind::FileUnreadable), "config.bin"), "Input/output error"),
                    "не удаётся прочитать config.bin: Input/output error"}));

constexpr const char* Game = "prefix/drive_c/Games/OFP/";

class SpokenConfigFaultsTest : public testing_support::FormTest {
protected:
    SpokenConfigFaultsTest()
    {
        std::filesystem::create_directories(Environment.Root / (std::string(Game) + "bin"));
        // The game's own config stops at its line 2; the addon's at its first line.
        Environment.Root.Write(std::string(Game) + "bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };\n};");
        Environment.Root.Write(std::string(Game) + "AddOns/broken.pbo",
                               archive_testing::PboWriter().Member("config.cpp", "class CfgPatches { class A { units[] = ; }; };").Bytes());
        const std::string badChecksum = std::string("\xFFhello") + std::string("\x15\x02\x00\x00", 4);
        Environment.Root.Write(std::string(Game) + "AddOns/damaged.pbo",
                               archive_testing::PboWriter().RawPackedMember("config.cpp", 5, badChecksum).Bytes());
    }

    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The check's report says why a config cannot be read in the window's language, at the place it
// stopped, and so does an addon's information.
TEST_F(SpokenConfigFaultsTest, TheReportAndTheInformationSayItInTheLanguage)
{
    ui::SpeakLanguage("cs");
    const auto form = Start();

    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.Outcome != nullptr; }, 20000));
    const auto found = report.FindingsModel->match(
        report.FindingsModel->index(0, 0), Qt::DisplayRole,
        "broken.pbo: ';' stojí tam, kde má být '{' za units[] = (config.cpp, řádek 1)", 1, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1);
    EXPECT_NE(report.Summary->text().indexOf("config.cpp: '}' neuzavírá žádnou třídu (config.cpp, řádek 2)"), -1)
        << report.Summary->text().toStdString();

    ui::SpeakLanguage("de");
    ui::TInfoForm& info = *form->InfoForm;
    info.ArchivePath = Environment.Root / (std::string(Game) + "AddOns/damaged.pbo");
    info.SetCodec(form->Codec);
    info.FormShow();
    EXPECT_EQ(info.Memo1->toPlainText().toStdString(), "config.cpp: seine gepackten Daten passen nicht zu ihrer Prüfsumme");
}

} // namespace

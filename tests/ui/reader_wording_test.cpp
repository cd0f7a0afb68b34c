#include "form_test.h"

#include "archive/pbo_writer.h"
#include "ui/check_report_form.h"
#include "ui/languages.h"
#include "ui/mission_table_model.h"
#include "ui/mission_wording.h"
#include "ui/missions_form.h"
#include "ui/reader_wording.h"

#include <QAction>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

using archive::BinarizedFaultKind;
using archive::MissionFault;
using archive::MissionFaultKind;
using archive::PackedDamage;

struct FaultCase {
    const char* Language;
    MissionFault Fault;
    const char* Said;
};

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.Language << " " << faultCase.Said;
}

class MissionFaultWordingTest : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// What stops the reading of a mission.sqm is worded from its kind, with its place and numbers in
// the sentence; what has no words of its own keeps the reader's English, which is the problem's.
TEST_P(MissionFaultWordingTest, WordsTheFaultWithItsDetails)
{
    ui::SpeakLanguage(GetParam().Language);
    const std::optional<platform::Reason> problem = platform::Failure("the reader's own English");
    const platform::CodePageCodec codec(1252);

    EXPECT_EQ(ui::MissionProblemText(problem, GetParam().Fault, codec).toStdString(), GetParam().Said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissionFaultWordingTest,
    testing::Values(
        FaultCase{"en", {.Kind = MissionFaultKind::TextEndsInClass}, "mission.sqm: the text ends inside a class (at the end of the text)"},
        FaultCase{"cs", {.Kind = MissionFaultKind::TextEndsInClass}, "mission.sqm: text končí uvnitř třídy (na konci textu)"},
        FaultCase{"en", {.Kind = MissionFaultKind::StrayBrace, .Line = 12}, "mission.sqm: a '}' closes no class (line 12)"},
        FaultCase{"de", {.Kind = MissionFaultKind::StrayBrace, .Line = 12}, "mission.sqm: ein '}' schließt keine Klasse (Zeile 12)"},
        FaultCase{"pl", {.Kind = MissionFaultKind::ArrayHasNoBrace, .Line = 3}, "mission.sqm: tablica addons nie ma '{' (wiersz 3)"},
        FaultCase{"ru", {.Kind = MissionFaultKind::TextEndsInArray}, "mission.sqm: текст обрывается внутри массива addons (в конце текста)"},
        FaultCase{"de", {.Kind = MissionFaultKind::ArrayNotClosed, .Line = 7}, "mission.sqm: ein addons-Array ist nicht geschlossen (Zeile 7)"},
        FaultCase{"en", {.Kind = MissionFaultKind::TooManyAddons, .Line = 1, .Number = 65536},
                  "mission.sqm: more than 65536 addons are named (line 1)"},
        FaultCase{"cs", {.Kind = MissionFaultKind::TooManyAddons, .Line = 1, .Number = 65536},
                  "mission.sqm: uvádí víc než 65536 addonů (řádek 1)"},
        FaultCase{"ru", {.Kind = MissionFaultKind::TooManyAddons, .Line = 2, .Number = 21}, "mission.sqm: названо больше 21 аддона (строка 2)"},
        FaultCase{"pl", {.Kind = MissionFaultKind::BinarizedUnknown},
                  "mission.sqm: jest zbinaryzowany w formacie, którego Brimvale nie czyta"},
        FaultCase{"en", {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = {BinarizedFaultKind::UnknownEntryType, 9, 18}},
                  "mission.sqm: the binarized config is damaged (unknown entry type 9 at byte 18)"},
        FaultCase{"de", {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = {BinarizedFaultKind::CountPast, 100, 11, 2}},
                  "mission.sqm: die binarisierte Config ist beschädigt (die Anzahl 100 bei Byte 11 ist größer als die 2 "
                  "verbleibenden Bytes)"},
        FaultCase{"pl", {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = {BinarizedFaultKind::ClassesTooDeep, 0, 0, 64}},
                  "mission.sqm: zbinaryzowany config jest uszkodzony (klasy zagnieżdżone głębiej niż 64 poziomy)"},
        FaultCase{"cs", {.Kind = MissionFaultKind::SqmDamaged, .Packing = PackedDamage::Checksum},
                  "mission.sqm: jeho komprimovaná data neodpovídají kontrolnímu součtu"},
        FaultCase{"en", {.Kind = MissionFaultKind::SqmDamaged, .Packing = PackedDamage::NegativeSize},
                  "mission.sqm: a size in the archive's table is below 0"},
        FaultCase{"ru", {.Kind = MissionFaultKind::SqmDamaged}, "the reader's own English"},
        FaultCase{"de", {.Kind = MissionFaultKind::SqmTooLarge, .Number = 256},
                  "mission.sqm kann nicht gelesen werden: die Datei ist größer als 256 MB"},
        FaultCase{"pl", {.Kind = MissionFaultKind::ArchiveNotOpened}, "nie można otworzyć archiwum"},
        // The system's reason keeps the system's words inside the sentence of the language.
        FaultCase{"cs", {MissionFaultKind::ArchiveUnopened, platform::Failure("Permission denied")},
                  "archiv nelze přečíst: Permission denied"},
        FaultCase{"de", {.Kind = MissionFaultKind::InText}, "the reader's own English"}),
    [](const testing::TestParamInfo<FaultCase>& info) {
        return std::string(info.param.Language) + "_" + std::to_string(info.index);
    });

class ReaderWordingTest : public testing::Test {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// Every damage of a binarized config has a sentence of its own in every language, with the
// numbers it names.
TEST_F(ReaderWordingTest, EveryBinarizedDamageIsWordedWithItsNumbers)
{
    const BinarizedFaultKind kinds[] = {
        BinarizedFaultKind::UnknownVersion,     BinarizedFaultKind::CutShort,          BinarizedFaultKind::CutShortInString,
        BinarizedFaultKind::NumberTooLong,      BinarizedFaultKind::TextTooLarge,      BinarizedFaultKind::StringIndexPast,
        BinarizedFaultKind::CountPast,          BinarizedFaultKind::UnknownEntryType,  BinarizedFaultKind::UnknownArrayFlag,
        BinarizedFaultKind::UnknownValueType,   BinarizedFaultKind::UnknownElementType, BinarizedFaultKind::ClassOffsetOutside,
        BinarizedFaultKind::ClassBodyTwice,     BinarizedFaultKind::ClassesTooDeep,    BinarizedFaultKind::ArraysTooDeep,
        BinarizedFaultKind::EnumOffsetOutside,  BinarizedFaultKind::EnumCountPast,
    };
    const archive::BinarizedDamage numbers{BinarizedFaultKind::CutShort, 7001, 7002, 7003};
    for (const BinarizedFaultKind kind : kinds) {
        archive::BinarizedDamage damage = numbers;
        damage.Kind = kind;
        ui::SpeakLanguage(ui::English);
        const QString english = ui::BinarizedDamageText(damage);
        QStringList named;
        for (const char* number : {"7001", "7002", "7003"}) {
            if (english.contains(number))
                named << number;
        }
        EXPECT_FALSE(named.isEmpty()) << english.toStdString();
        for (const char* language : {"cs", "pl", "ru", "de"}) {
            ui::SpeakLanguage(language);
            const QString said = ui::BinarizedDamageText(damage);
            SCOPED_TRACE(std::string(language) + " " + said.toStdString());
            EXPECT_NE(said, english);
            EXPECT_FALSE(said.contains(u'%'));
            for (const QString& number : named)
                EXPECT_TRUE(said.contains(number));
        }
    }
    ui::SpeakLanguage("ru");
    EXPECT_EQ(ui::BinarizedDamageText({BinarizedFaultKind::CutShortInString, 0, 40}).toStdString(),
              "обрезан внутри строки на байте 40");
}

TEST_F(ReaderWordingTest, ARefusalNamesTheArchiveAndTheValueRefused)
{
    const QString archive = QStringLiteral("a3_tanks.pbo");
    EXPECT_EQ(ui::HeaderRefusalText(archive::HeaderRefusalKind::OtherProduct, archive, "Arma 3").toStdString(),
              "a3_tanks.pbo: its header names the product \"Arma 3\", not this game, so the game skips it");
    ui::SpeakLanguage("de");
    EXPECT_EQ(ui::HeaderRefusalText(archive::HeaderRefusalKind::LaterPboVersion, archive, "1").toStdString(),
              "a3_tanks.pbo: sein Header hat die pboVersion „1“ eines Archivs, das für ein späteres Spiel gepackt wurde, "
              "daher überspringt das Spiel es");
    ui::SpeakLanguage("cs");
    EXPECT_EQ(ui::HeaderRefusalText(archive::HeaderRefusalKind::OtherProduct, archive, "Arma %1 ü").toStdString(),
              "a3_tanks.pbo: jeho hlavička uvádí produkt „Arma %1 ü“, ne tuto hru, takže ho hra přeskočí");
}

constexpr const char* Game = "prefix/drive_c/Games/OFP/";

class SpokenReadersTest : public testing_support::FormTest {
protected:
    SpokenReadersTest()
    {
        std::filesystem::create_directories(Environment.Root / (std::string(Game) + "bin"));
        Environment.Root.Write(std::string(Game) + "bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
        const std::string config = "class CfgPatches { class A3 {}; };";
        Environment.Root.Write(std::string(Game) + "AddOns/a3.pbo",
                               archive_testing::PboWriter().ProductHeader({"product", "Arma 3"}).Member("config.cpp", config).Bytes());
        std::filesystem::create_directories(Environment.Root / (std::string(Game) + "MPMissions/Broken.Eden"));
        Environment.Root.Write(std::string(Game) + "MPMissions/Broken.Eden/mission.sqm",
                               "class Mission\r\n{\r\n\taddOns[]={\"A3\"};\r\n};\r\n};\r\n");
    }

    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// The missions window and the check's report word what the readers found in the window's
// language: a mission.sqm's stray brace with its line, an archive refused for its header.
TEST_F(SpokenReadersTest, TheWindowsSayWhatTheReadersFoundInTheLanguage)
{
    ui::SpeakLanguage("de");
    const auto form = Start();

    form->CheckMissions1->trigger();
    ASSERT_NE(form->MissionsWindow, nullptr);
    auto& missions = *form->MissionsWindow;
    ASSERT_TRUE(QTest::qWaitFor([&] { return missions.MissionsModel->rowCount() == 1 && !missions.Bar->isVisible(); }, 20000));
    EXPECT_EQ(missions.ShownMissions->index(0, ui::MissionTableModel::MissingColumn).data().toString().toStdString(),
              "mission.sqm: ein '}' schließt keine Klasse (Zeile 5)");

    ui::SpeakLanguage("pl");
    form->CheckAddons1->trigger();
    auto& report = *form->CheckReport;
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.Outcome != nullptr; }, 20000));
    const auto found = report.FindingsModel->match(report.FindingsModel->index(0, 0), Qt::DisplayRole,
                                                   "a3.pbo: jego nagłówek podaje produkt „Arma 3”, a nie tę grę, więc gra go pomija",
                                                   1, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1);
}

} // namespace

#include "ui/journal_reason_wording.h"

#include "form_test.h"
#include "journal/history.h"
#include "journal/journal_format.h"
#include "journal/journal_refusals.h"
#include "journal/reversal.h"
#include "platform/reg_file.h"
#include "platform/registry.h"
#include "ui/journal_wording.h"
#include "ui/languages.h"
#include "ui/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using platform::ReasonKind;

const platform::Reason Denied = platform::Failure("Permission denied");

platform::Reason Plain(ReasonKind kind) { return {kind, "the core's English"}; }

platform::Reason Naming(ReasonKind kind, std::string name, std::vector<platform::Reason> grounds = {})
{
    return {kind, "the core's English", {std::move(name)}, std::move(grounds)};
}

struct WordingCase {
    const char* Name;
    platform::Reason Reason;
    const char* English;
    const char* Czech;
    const char* German;
};

void PrintTo(const WordingCase& c, std::ostream* out)
{
    *out << c.Name;
}

class JournalReasonWording : public testing::TestWithParam<WordingCase> {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }
    void TearDown() override { ui::SpeakLanguage(ui::English); }
};

// Each kind in the window's words, with what it names, and the system's reason in its own words.
TEST_P(JournalReasonWording, EachKindIsWordedWithItsDetails)
{
    const WordingCase& c = GetParam();
    for (const auto& [language, expected] : {std::pair{ui::English, c.English}, {"cs", c.Czech}, {"de", c.German}}) {
        ui::SpeakLanguage(language);
        EXPECT_EQ(ui::ReasonText(c.Reason), QString::fromUtf8(expected)) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JournalReasonWording,
    testing::Values(
        WordingCase{"JournalUnwritable", journal::Unwritable("/state/journal/", Denied),
                    "Cannot write the journal in /state/journal/: Permission denied",
                    "Do deníku ve složce /state/journal/ nelze zapisovat: Permission denied",
                    "Das Journal in /state/journal/ kann nicht geschrieben werden: Permission denied"},
        WordingCase{"JournalFileUnwritable",
                    journal::FileUnwritable("/state/journal/1.bvj", {ReasonKind::WrittenByAnother, "another program is writing it"}),
                    "Cannot write the journal file /state/journal/1.bvj: another program is writing it",
                    "Do souboru deníku /state/journal/1.bvj nelze zapisovat: zapisuje do něj jiný program",
                    "Die Journaldatei /state/journal/1.bvj kann nicht geschrieben werden: ein anderes Programm schreibt gerade hinein"},
        WordingCase{"CopyNotKept", journal::CopyNotKept("/ofp/AddOns/comments.txt", "/state/journal/", platform::Failure("File too large")),
                    "Cannot keep a copy of /ofp/AddOns/comments.txt in /state/journal/: File too large",
                    "Kopii souboru /ofp/AddOns/comments.txt nelze uchovat ve složce /state/journal/: File too large",
                    "Von /ofp/AddOns/comments.txt kann keine Kopie in /state/journal/ behalten werden: File too large"},
        WordingCase{"JournalUnlocked",
                    journal::Unlocked("/state/journal/", {ReasonKind::HeldByAnother, "another program holds its lock"}),
                    "Cannot lock the journal: another program holds its lock",
                    "Deník nelze zamknout: jeho zámek drží jiný program",
                    "Das Journal kann nicht gesperrt werden: ein anderes Programm hält die Sperre"},
        WordingCase{"NotInTrash", Plain(ReasonKind::NotInTrash), "it is no longer in the trash", "už není v koši",
                    "sie ist nicht mehr im Papierkorb"},
        WordingCase{"ChangedSince", Plain(ReasonKind::ChangedSince), "it was changed since", "mezitím byl změněn",
                    "sie wurde seitdem geändert"},
        WordingCase{"ContentNotKept", Plain(ReasonKind::ContentNotKept), "its new content was not kept",
                    "jeho nový obsah nebyl uchován", "ihr neuer Inhalt wurde nicht aufbewahrt"},
        WordingCase{"NewContentGone", Plain(ReasonKind::NewContentGone), "its new content is no longer there",
                    "jeho nový obsah už tu není", "ihr neuer Inhalt ist nicht mehr da"},
        WordingCase{"SourceGone", Naming(ReasonKind::SourceGone, "/downloads/Tanks.pbo"),
                    "its source /downloads/Tanks.pbo is no longer there", "jeho zdroj /downloads/Tanks.pbo už tu není",
                    "ihre Quelle /downloads/Tanks.pbo ist nicht mehr da"},
        WordingCase{"KeptContentUnreadable", Naming(ReasonKind::KeptContentUnreadable, {}, {platform::Failure("Is a directory")}),
                    "its kept content cannot be read: Is a directory", "jeho uchovaný obsah nelze přečíst: Is a directory",
                    "ihr aufbewahrter Inhalt kann nicht gelesen werden: Is a directory"},
        WordingCase{"SettingUnwritable", platform::SettingUnwritable("Language").Cause(),
                    "Failed to set data for 'Language'", "Nastavení 'Language' nelze uložit",
                    "Die Einstellung 'Language' kann nicht gespeichert werden"},
        WordingCase{"ValueOfWrongType", platform::InvalidDataType("main"), "Invalid data type for 'main'",
                    "Neplatný datový typ hodnoty 'main'", "Ungültiger Datentyp für 'main'"}),
    [](const testing::TestParamInfo<WordingCase>& info) { return info.param.Name; });

// A batch file whose bytes are damaged is said with what is wrong and where; one the system could
// not read keeps the system's reason.
TEST(JournalDamageWording, ADamagedFileSaysWhatIsWrongAndWhere)
{
    testing_support::EnsureApplication();
    const auto damaged = journal::DecodeBatch(journal::EncodePlan({}, {}) + "+");
    ASSERT_FALSE(damaged);
    const journal::DamagedFile file{"/state/journal/1.bvj", "/state/journal/damaged/1.bvj", damaged.error().Text, damaged.error()};
    const journal::DamagedFile unread{"/state/journal/2.bvj", {}, "Input/output error"};
    const std::string at = std::to_string(damaged.error().At);

    ui::SpeakLanguage("cs");
    EXPECT_EQ(ui::DamagedFileText(file).toStdString(),
              "Soubor deníku /state/journal/1.bvj nešlo přečíst (víc značek než kroků, na bajtu " + at
                  + "); byl uschován jako /state/journal/damaged/1.bvj. Podle něj se nic nezměnilo.");
    ui::SpeakLanguage("pl");
    EXPECT_NE(ui::DamagedFileText(unread).indexOf("(Input/output error)"), -1) << ui::DamagedFileText(unread).toStdString();
    ui::SpeakLanguage(ui::English);
    EXPECT_EQ(ui::DamagedFileText(file).toStdString(), journal::DamagedText(file));
}

// Each step that an undo left, named within its folder, in English and in Czech.
TEST(JournalStepWording, EachStepIsNamedWithinItsFolder)
{
    testing_support::EnsureApplication();
    using journal::StepKind;
    const std::string folder = "/ofp/AddOns/";
    const struct {
        journal::Step Step;
        const char* English;
        const char* Czech;
    } cases[] = {
        {{StepKind::Rename, folder + "Tanks.pbx", folder + "Tanks.pbo", {}}, "Tanks.pbx -> Tanks.pbo", "Tanks.pbx -> Tanks.pbo"},
        {{StepKind::Trash, folder + "Tanks.pbo", {}, {}}, "Tanks.pbo to the trash", "Tanks.pbo do koše"},
        {{StepKind::Restore, folder + "Tanks.pbo", "/trash/Tanks.pbo", {}}, "Tanks.pbo back from the trash", "Tanks.pbo zpět z koše"},
        {{StepKind::Create, folder + "Tanks.pbo", "/downloads/Tanks.pbo", {}}, "Tanks.pbo copied from /downloads/Tanks.pbo",
         "Tanks.pbo – kopie z /downloads/Tanks.pbo"},
        {{StepKind::Erase, folder + "Tanks.pbo", {}, {}}, "Tanks.pbo deleted for good", "Tanks.pbo – smazání natrvalo"},
        {{StepKind::Replace, folder + "comments.txt", {}, {}}, "comments.txt as it was before", "comments.txt v původní podobě"},
        {{StepKind::Place, folder + "Tanks.pbo", folder + "Tanks.pbo.new", {}}, "Tanks.pbo put in place", "Tanks.pbo – umístění na místo"},
        {{StepKind::MakeFolder, "/ofp/@ECP/", {}, {}}, "/ofp/@ECP/ made as a folder", "/ofp/@ECP/ – vytvoření složky"},
        {{StepKind::RemoveFolder, folder + "Sounds/", {}, {}}, "Sounds/ removed as an empty folder",
         "Sounds/ – odebrání prázdné složky"},
    };
    for (const auto& c : cases) {
        ui::SpeakLanguage(ui::English);
        EXPECT_EQ(ui::StepText(c.Step, folder), QString::fromUtf8(c.English));
        // The command line's words are the English window's.
        EXPECT_EQ(ui::StepText(c.Step, folder).toStdString(), journal::DescribeStep(c.Step, folder));
        ui::SpeakLanguage("cs");
        EXPECT_EQ(ui::StepText(c.Step, folder), QString::fromUtf8(c.Czech));
    }
    ui::SpeakLanguage(ui::English);
}

// The journal's folder cannot be made, as a file stands where its parent folder would be.
class JournalRefusedTest : public testing_support::FormTest {
protected:
    void TearDown() override { ui::SpeakLanguage(ui::English); }

    std::string JournalFolder() const { return Environment.Root / "home/.local/state/Brimvale/journal/"; }
    void BlockJournal() const
    {
        std::filesystem::create_directories(Environment.Root / "home/.local/state");
        Environment.Root.Write("home/.local/state/Brimvale", "not a folder");
    }
    // What the system says when a folder is made where a file is.
    static std::string Blocked() { return std::strerror(EEXIST); }
};

TEST_F(JournalRefusedTest, AHideThatTheJournalRefusesIsReportedInTheWindowsLanguage)
{
    Environment.WriteAddon("Tanks.pbo");
    const auto form = Start();
    BlockJournal();
    ui::SpeakLanguage("cs");
    form->ListView1->SelectNames({"Tanks.pbo"});
    form->Hbtn->click();

    ASSERT_EQ(Prompts.Messages.size(), 1u);
    EXPECT_NE(Prompts.Messages[0].find("Tanks.pbo: Do deníku ve složce " + JournalFolder() + " nelze zapisovat: " + Blocked()),
              std::string::npos)
        << Prompts.Messages[0];
    EXPECT_TRUE(Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbo"));
}

TEST_F(JournalRefusedTest, AnUndoThatTheJournalRefusesIsShownInTheWindowsLanguage)
{
    Environment.WriteAddon("Tanks.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"Tanks.pbo"});
    form->Hbtn->click();
    ASSERT_TRUE(Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/Tanks.pbx"));
    std::filesystem::remove_all(Environment.Root / "home/.local/state/Brimvale");
    BlockJournal();
    ui::SpeakLanguage("de");
    form->Undo1->trigger();

    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Das Journal in " + JournalFolder() + " kann nicht geschrieben werden: " + Blocked() + "."});
}

// A deleted addon whose file went from the trash since cannot come back, and the undo says so.
TEST_F(JournalRefusedTest, AStepThatAnUndoLeftIsReportedInTheWindowsLanguage)
{
    Environment.WriteAddon("Tanks.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"Tanks.pbo"});
    Prompts.YesNoAnswers.push_back(true);
    form->Delete1->trigger();
    std::filesystem::remove_all(Environment.Root / "home/.local/share/Trash/files/Tanks.pbo");
    ui::SpeakLanguage("cs");
    form->Undo1->trigger();

    ASSERT_EQ(Prompts.Messages.size(), 1u);
    EXPECT_NE(Prompts.Messages[0].find("\nTanks.pbo zpět z koše: už není v koši"), std::string::npos) << Prompts.Messages[0];
}

// A setting that cannot be kept, as the settings' folder is a file.
TEST_F(JournalRefusedTest, ASettingThatCannotBeWrittenIsShownInTheWindowsLanguage)
{
    const auto form = Start();
    std::filesystem::remove_all(Environment.Root / "config/Dunmarrow");
    std::filesystem::create_directories(Environment.Root / "config");
    Environment.Root.Write("config/Dunmarrow", "not a folder");
    ui::SpeakLanguage("ru");
    const auto languages = form->Languages1->actions();
    const auto german = std::ranges::find_if(languages, [](const QAction* action) { return action->data() == "de"; });
    ASSERT_NE(german, languages.end());
    (*german)->trigger();

    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Не удаётся сохранить настройку 'Language'"});
}

} // namespace

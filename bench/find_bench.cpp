// One keystroke in the find bar over 100,000 addons of which 10,000 have a comment: "d", which
// every name holds, becomes "de", which only the comments hold; timed until both lists show the
// 10,000 rows left. Beside it, the same search done in a plain loop over the folded texts.
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QApplication>
#include <QLineEdit>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Runs = 11;
constexpr int Addons = 100000;
constexpr int EveryComment = 10;

// A Brimvale comment file with a comment for every tenth addon.
void WriteComments(const std::string& addons)
{
    std::string file(1, '\0');
    for (int i = 0; i < Addons; i += EveryComment)
        file += "Addon_" + std::to_string(i) + '\0' + "For the DESERT missions, number " + std::to_string(i) + '\0';
    file += '\0';
    std::ofstream(addons + "comments.dat", std::ios::binary) << file;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = home.Path() + "addons/";
    std::filesystem::create_directory(addons);
    bench::MakeFiles(addons, "Addon_", Addons, ".pbo");
    WriteComments(addons);

    QApplication application(argc, argv);
    bench::FormHarness harness(addons);
    ui::TForm1& form = harness.Form();
    form.show();
    form.Find1Click();
    QLineEdit& edit = *form.FindBar->FindEdit;
    // The first letter makes the folded texts, once per refresh; what follows only searches.
    edit.setText(QStringLiteral("d"));
    QApplication::processEvents();
    form.ListView1->SelectNames({"Addon_5000.pbo"});

    std::vector<double> keystroke;
    for (int run = 0; run < Runs; ++run) {
        edit.setText(QStringLiteral("d"));
        QApplication::processEvents();
        keystroke.push_back(bench::Seconds([&] { edit.setText(QStringLiteral("de")); }));
        if (form.ListView1->Addons().rowCount() != Addons / EveryComment)
            throw std::runtime_error("the find did not narrow the list to the commented addons");
        QApplication::processEvents();
    }

    // The same comparisons without a window: one search in each folded name and comment.
    std::vector<std::string> texts;
    for (int i = 0; i < Addons; ++i) {
        texts.push_back("addon_" + std::to_string(i) + ".pbo");
        texts.push_back(i % EveryComment == 0 ? "for the desert missions, number " + std::to_string(i) : "");
    }
    std::vector<double> loop;
    std::size_t found = 0;
    for (int run = 0; run < Runs; ++run)
        loop.push_back(bench::Seconds([&] {
            for (const auto& text : texts)
                found += text.find("de") != std::string::npos;
        }));
    if (found == 0)
        throw std::runtime_error("the plain search found nothing");

    bench::ReportMilliseconds("find-keystroke-100k-ms", bench::Median(keystroke), "plain search loop",
                              bench::Median(loop));
    return 0;
}

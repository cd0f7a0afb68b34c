// Copying a 512 MiB addon through the window's "Copy" handler, from the click to the end of the
// refresh that follows the work, beside dd copying the same file in pieces of the same size and
// syncing it, as the copy's replacement file does; and how long the window's going waits for a
// copy under way to stop and take its partial file away.
#include "bench_support.h"
#include "form_harness.h"

#include "ui/addon_list_view.h"
#include "ui/form4.h"
#include "ui/long_work.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr std::size_t Size = std::size_t{512} << 20;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Real bytes, so that no file system passes holes through without writing them.
void WriteSource(const std::string& path)
{
    std::vector<char> piece(1 << 20);
    for (std::size_t i = 0; i < piece.size(); ++i)
        piece[i] = static_cast<char>(i * 131 + 7);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < Size; written += piece.size())
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// Starts the copy of big.pbo to copy.pbo as the user does it, the target dialog answered.
void StartCopy(ui::TForm1& form, const std::string& target)
{
    form.RefreshBtnClick();
    form.ListView1->SelectNames({"big.pbo"});
    QTimer::singleShot(0, form.Form4, [&form, target] {
        form.Form4->Edit1->setText(QString::fromStdString(target));
        form.Form4->accept();
    });
    form.Copy1Click();
    if (!form.LongWorkRunning())
        throw std::runtime_error("the copy did not start");
}

} // namespace

int main(int argc, char* argv[])
{
    bench::ScratchFolder home;
    const std::string addons = home.Path() + "AddOns/";
    std::filesystem::create_directories(addons);
    const std::string source = addons + "big.pbo";
    const std::string target = addons + "copy.pbo";
    WriteSource(source);
    const double dd = bench::BestCommandSeconds(Runs, "dd if='" + source + "' of='" + target + "' bs=1M conv=fsync");
    std::filesystem::remove(target);

    QApplication application(argc, argv);
    double copy = 1e9;
    double stop = 1e9;
    {
        bench::FormHarness harness(addons);
        ui::TForm1& form = harness.Form();
        const auto prompts = bench::MakeBenchPrompts(addons);
        form.Form4 = new ui::TForm4(*prompts, &form);
        for (int run = 0; run < Runs; ++run) {
            const auto start = Clock::now();
            StartCopy(form, target);
            while (form.LongWorkRunning())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            copy = std::min(copy, SecondsSince(start));
            if (std::filesystem::file_size(target) != Size || form.ListView1->Addons().RowOf("copy.pbo") < 0)
                throw std::runtime_error("the copy did not arrive whole");
            std::filesystem::remove(target);
        }
    }
    for (int run = 0; run < Runs; ++run) {
        bench::FormHarness harness(addons);
        ui::TForm1& form = harness.Form();
        const auto prompts = bench::MakeBenchPrompts(addons);
        form.Form4 = new ui::TForm4(*prompts, &form);
        auto* worker = form.findChild<ui::LongWorker*>();
        qulonglong copied = 0;
        QObject::connect(worker, &ui::LongWorker::Progressed, worker,
                         [&copied](const QString&, qulonglong done, qulonglong) { copied = done; });
        StartCopy(form, target);
        // Stopped a quarter of the way, well inside the copy.
        while (copied < Size / 4 && form.LongWorkRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!form.LongWorkRunning())
            throw std::runtime_error("the copy ended before it could be stopped");
        const auto start = Clock::now();
        worker->Stop();
        stop = std::min(stop, SecondsSince(start));
        if (std::distance(std::filesystem::directory_iterator(addons), std::filesystem::directory_iterator()) != 1)
            throw std::runtime_error("the stopped copy left a file behind");
    }

    bench::Report("copy-512mib", copy, "dd bs=1M conv=fsync", dd);
    bench::ReportMilliseconds("copy-stop-512mib", stop, "the whole copy", copy);
    return 0;
}

#include "bench_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

ScratchFolder::ScratchFolder(const std::string& parent)
{
    const std::string base = parent.empty() ? std::filesystem::temp_directory_path().string() : parent;
    std::string pattern = base + "/brimvale-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder in " + base);
    Root = pattern + "/";
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

void MakeFiles(const std::string& folder, const std::string& prefix, int count, const std::string& extension,
               std::size_t size)
{
    const std::string content(size, 'x');
    for (int i = 0; i < count; ++i)
        std::ofstream(folder + prefix + std::to_string(i) + extension, std::ios::binary) << content;
}

void RunInChild(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed");
}

double PeakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double BestSeconds(int runs, const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        best = std::min(best, taken.count());
    }
    return best;
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    return taken.count();
}

double Median(std::vector<double> seconds)
{
    if (seconds.empty())
        throw std::runtime_error("no times to take the median of");
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle;
}

double BestCommandSeconds(int runs, const std::string& command)
{
    const std::string quiet = command + " >/dev/null 2>&1";
    return BestSeconds(runs, [&] {
        if (std::system(quiet.c_str()) != 0)
            throw std::runtime_error("the baseline command failed: " + command);
    });
}

// The row's fields are split by tabs, for bench/run to align them.
void Report(const std::string& name, double seconds, const std::string& baselineName, double baselineSeconds)
{
    const double ratio = seconds / baselineSeconds;
    std::printf("row: %s\t%.1f ms\t%s\t%.1f ms\t%.2f\n", name.c_str(), seconds * 1000, baselineName.c_str(),
                baselineSeconds * 1000, ratio);
    std::printf("figure: %s %.2f\n", name.c_str(), ratio);
    std::fflush(stdout);
}

void ReportMilliseconds(const std::string& name, double seconds, const std::string& baselineName,
                        double baselineSeconds)
{
    std::printf("row: %s\t%.1f ms\t%s\t%.1f ms\t%.1f ms\n", name.c_str(), seconds * 1000, baselineName.c_str(),
                baselineSeconds * 1000, seconds * 1000);
    std::printf("figure: %s %.1f\n", name.c_str(), seconds * 1000);
    std::fflush(stdout);
}

void ReportMemory(const std::string& name, double megabytes, const std::string& baselineName,
                  double baselineMegabytes)
{
    const double above = megabytes - baselineMegabytes;
    std::printf("row: %s\t%.1f MB\t%s\t%.1f MB\t%+.1f MB\n", name.c_str(), megabytes, baselineName.c_str(),
                baselineMegabytes, above);
    std::printf("figure: %s %.1f\n", name.c_str(), above);
    std::fflush(stdout);
}

} // namespace bench

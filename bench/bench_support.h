#pragma once

#include "platform/result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// What went wrong, empty when nothing did, for the message of a benchmark that stops.
inline std::string ReasonText(const std::optional<platform::Reason>& reason)
{
    return reason ? reason->Text : std::string();
}

// A temporary folder of the benchmark's own, removed with its content at the end.
class ScratchFolder final {
public:
    explicit ScratchFolder(const std::string& parent = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends with "/".
    const std::string& Path() const { return Root; }

private:
    std::string Root;
};

// Creates count files named prefix + number + extension, each holding size bytes.
void MakeFiles(const std::string& folder, const std::string& prefix, int count, const std::string& extension,
               std::size_t size = 0);

// Runs work in a child process and waits for it, so that what it allocates never counts toward
// this process's peak memory; throws when the child fails.
void RunInChild(const std::function<void()>& work);

// This process's peak memory so far, in MB.
double PeakMegabytes();

// The best of several runs, in seconds: the least disturbed by the rest of the machine.
double BestSeconds(int runs, const std::function<void()>& work);

// The time of one run of the work, in seconds.
double Seconds(const std::function<void()>& work);

// The middle of several times: a figure of what the user meets as a rule.
double Median(std::vector<double> seconds);

// The best time of a shell command, its output discarded.
double BestCommandSeconds(int runs, const std::string& command);

// A row of bench/run's table (the time beside its baseline's), and the figure line with their ratio.
void Report(const std::string& name, double seconds, const std::string& baselineName, double baselineSeconds);

// A row of the table for a time beside its baseline's; the figure is the time in milliseconds.
void ReportMilliseconds(const std::string& name, double seconds, const std::string& baselineName,
                        double baselineSeconds);

// A row of the table for a peak memory beside its baseline's; the figure is the megabytes above it.
void ReportMemory(const std::string& name, double megabytes, const std::string& baselineName,
                  double baselineMegabytes);

} // namespace bench

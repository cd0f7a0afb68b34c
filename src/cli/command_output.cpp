#include "cli/command_output.h"

#include "platform/file_names.h"

namespace cli {

std::string Shown(const Session& session, std::string_view name)
{
    return platform::FileNameToUtf8(session.Codec, name);
}

std::string TextLines(const Session& session, std::string_view bytes)
{
    return session.Codec.ToUtf8Lines(bytes);
}

void Report(const Session& session, Output& output, std::string_view heading,
            const std::vector<folder::FileFailure>& failures)
{
    if (failures.empty())
        return;
    std::vector<folder::FileFailure> shown;
    shown.reserve(failures.size());
    for (const auto& failure : failures)
        shown.push_back({Shown(session, failure.Name), failure.Why});
    const auto report = folder::DescribeFailures(heading, shown);
    output.Err << (report.Details.empty() ? report.Text : report.Details) << '\n';
}

Progress::Progress(Output& output, std::size_t total, std::string_view verb)
    : Target(output), Total(total), Verb(verb), Start(std::chrono::steady_clock::now())
{
}

Progress::~Progress()
{
    if (LineShown)
        Target.Err << '\n';
}

void Progress::Show(std::size_t done)
{
    if (!Target.ErrIsTerminal || std::chrono::steady_clock::now() - Start < std::chrono::seconds(1))
        return;
    Target.Err << '\r' << Verb << ' ' << done << " of " << Total << std::flush;
    LineShown = true;
}

void Progress::Show(std::size_t done, std::size_t total)
{
    Total = total;
    Show(done);
}

} // namespace cli

#include "cli/journal_commands.h"

#include "journal/history.h"
#include "platform/text_codec.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace cli {

namespace {

std::string Utf8(const platform::CodePageCodec& codec, std::string_view bytes)
{
    return platform::FileNameToUtf8(codec, bytes);
}

const char* KindWord(journal::BatchKind kind)
{
    switch (kind) {
    case journal::BatchKind::Change:
        return "change";
    case journal::BatchKind::Undo:
        return "undo";
    case journal::BatchKind::Redo:
        return "redo";
    }
    return "change";
}

std::string TimeText(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    const std::tm* local = std::localtime(&time);
    char text[32] = {};
    if (local != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}

void ReportDamaged(const journal::History& history, Output& output, const platform::CodePageCodec& codec)
{
    for (const auto& damaged : history.Damaged)
        output.Err << Utf8(codec, journal::DamagedText(damaged)) << '\n';
}

void ReportReversal(const journal::Reversal& done, Output& output, const char* verb,
                    const platform::CodePageCodec& codec)
{
    output.Err << verb << ' ' << Utf8(codec, done.What) << " in " << Utf8(codec, done.Folder) << ": "
               << journal::Grouped(done.Done) << " of " << journal::Grouped(done.Steps.size()) << " changes\n";
    if (done.Failures.empty())
        return;
    output.Err << "These files were left as they are:\n";
    for (const auto& failure : done.Failures)
        output.Err << Utf8(codec, journal::DescribeStep(failure.What, done.Folder)) << ": " << failure.Reason.Text << '\n';
}

} // namespace

ExitStatus History(const journal::Journal& journal, Output& output, Format format, const platform::CodePageCodec& codec)
{
    const auto history = journal::ReadHistory(journal);
    ReportDamaged(history, output, codec);
    const auto stacks = journal::StacksOf(history);
    const auto* nextUndo = stacks.Undoable.empty() ? nullptr : stacks.Undoable.back();
    const auto* nextRedo = stacks.Redoable.empty() ? nullptr : stacks.Redoable.back();
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const auto& batch : history.Batches) {
        const auto& header = batch.Record.Header;
        const char* state = batch.Live ? "under way" : batch.Record.Ended ? "ended" : "stopped";
        const char* next = &batch == nextUndo ? "undo" : &batch == nextRedo ? "redo" : "";
        const std::size_t done = journal::DoneSteps(batch.Record);
        if (format == Format::Json) {
            json.push_back({{"id", header.Id},
                            {"kind", KindWord(header.Kind)},
                            {"what", Utf8(codec, header.What)},
                            {"folder", Utf8(codec, header.Folder)},
                            {"time", header.Time},
                            {"steps", batch.Record.Steps.size()},
                            {"done", done},
                            {"state", state},
                            {"next", next}});
            continue;
        }
        output.Out << TimeText(header.Time) << '\t' << KindWord(header.Kind) << '\t' << Utf8(codec, header.What) << '\t'
                   << Utf8(codec, header.Folder) << '\t' << journal::Grouped(done) << " of "
                   << journal::Grouped(batch.Record.Steps.size()) << " done\t" << state;
        if (*next != '\0')
            output.Out << "\tnext " << next;
        output.Out << '\n';
    }
    if (format == Format::Json)
        output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return ExitStatus::Done;
}

ExitStatus UndoOrRedo(const journal::Journal& journal, Output& output, Reverse reverse, Run run,
                      const platform::CodePageCodec& codec)
{
    const auto mode = run == Run::Dry ? journal::Run::Dry : journal::Run::Real;
    const auto done = reverse == Reverse::Undo ? journal::UndoLast(journal, mode) : journal::RedoLast(journal, mode);
    if (!done) {
        output.Err << (reverse == Reverse::Undo ? "Nothing was undone: " : "Nothing was redone: ") << done.error().Text
                   << '\n';
        return ExitStatus::Failed;
    }
    if (run == Run::Dry) {
        for (const auto& step : done->Steps)
            output.Out << Utf8(codec, journal::DescribeStep(step, done->Folder)) << '\n';
        for (const auto& failure : done->Failures)
            output.Err << Utf8(codec, journal::DescribeStep(failure.What, done->Folder)) << ": " << failure.Reason.Text << '\n';
        return done->Failures.empty() ? ExitStatus::Done : ExitStatus::Failed;
    }
    if (output.Verbose) {
        for (const auto& step : done->Steps)
            output.Out << Utf8(codec, journal::DescribeStep(step, done->Folder)) << '\n';
    }
    ReportReversal(*done, output, reverse == Reverse::Undo ? "Undone:" : "Redone:", codec);
    return done->Failures.empty() ? ExitStatus::Done : ExitStatus::Failed;
}

ExitStatus Recover(const journal::Journal& journal, Output& output, journal::Recovery choice,
                   const platform::CodePageCodec& codec)
{
    const auto unfinished = journal::ReadUnfinished(journal);
    ReportDamaged(unfinished, output, codec);
    if (unfinished.Batches.empty()) {
        output.Err << "No batch awaits recovery.\n";
        return unfinished.Damaged.empty() ? ExitStatus::Done : ExitStatus::Failed;
    }
    ExitStatus status = unfinished.Damaged.empty() ? ExitStatus::Done : ExitStatus::Failed;
    for (const auto& batch : unfinished.Batches) {
        output.Err << Utf8(codec, journal::StoppedText(batch.Record)) << '\n';
        const auto done = journal::Recover(journal, batch, choice);
        if (!done) {
            output.Err << "It was not recovered: " << done.error().Text << '\n';
            status = ExitStatus::Failed;
            continue;
        }
        ReportReversal(*done, output, choice == journal::Recovery::Finish ? "Finished:" : "Undone:", codec);
        if (!done->Failures.empty())
            status = ExitStatus::Failed;
    }
    return status;
}

void NoteUnfinished(const journal::Journal& journal, Output& output, const platform::CodePageCodec& codec)
{
    const auto unfinished = journal::ReadUnfinished(journal);
    ReportDamaged(unfinished, output, codec);
    for (const auto& batch : unfinished.Batches)
        output.Err << Utf8(codec, journal::StoppedText(batch.Record))
                   << " It awaits recovery: brimvale recover --finish, or --undo.\n";
}

} // namespace cli

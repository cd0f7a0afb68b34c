// The largest comment files that are read: a DKM-Mod file of 63 MiB of bare entry marks (one entry
// per two bytes) is listed, and a comment is saved in a Brimvale file of 60 MB of 3-byte records.
// Each runs in a process of its own, so that each figure is its own peak memory.
#include "bench_support.h"

#include "comments/comment_files.h"
#include "comments/comment_saving.h"
#include "platform/text_codec.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes))
        throw std::runtime_error("cannot write " + path);
}

std::string ManyRecords(std::size_t megabytes)
{
    std::string bytes(1, '\0');
    for (std::size_t records = megabytes * 1000 * 1000 / 3; records > 0; --records)
        bytes.append("a\0\0", 3);
    return bytes + '\0';
}

template <typename Work>
void Measure(const std::string& figure, Work work)
{
    bench::RunInChild([&] {
        const double before = bench::PeakMegabytes();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "%s: %.2f s\n", figure.c_str(), seconds.count());
        bench::ReportMemory(figure, bench::PeakMegabytes(), "before the reading", before);
    });
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string folder = scratch.Path();
    bench::RunInChild([&] {
        std::string marks;
        for (std::size_t entries = std::size_t{63} << 19; entries > 0; --entries)
            marks += "//";
        WriteFile(folder + "comments.txt", marks);
        WriteFile(folder + "comments.dat", ManyRecords(60));
    });

    Measure("comments-txt-63mib-marks-mb", [&] {
        const auto loaded = comments::LoadComments(folder, comments::CommentStyle::DkmMod);
        if (loaded.Entries.size() != std::size_t{63} << 19)
            throw std::runtime_error("the marks were not all read");
    });
    Measure("comment-save-dat-60mb-mb", [&] {
        const platform::CodePageCodec codec(1252);
        const comments::EntryMatcher matcher(comments::CommentStyle::Brimvale, "b", codec);
        const auto saved = comments::SaveComment(folder, comments::CommentStyle::Brimvale, matcher, "new");
        if (!saved.Saved || saved.Entries.back() != std::string_view("b\0new", 5))
            throw std::runtime_error("the comment was not saved");
    });
    return 0;
}

// Reading the addons of a 100 MB mission.sqm (100,000 nested classes, then groups of vehicles as
// the editor writes them), beside counting its lines: the reader should stay linear in the text
// and need little memory beyond the text itself.
#include "bench_support.h"

#include "archive/mission_addons.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int Runs = 3;
constexpr std::size_t TextSize = std::size_t{100} << 20;
constexpr int Depth = 100000;

std::string MissionText()
{
    std::string text;
    // Reserved once, so that the peak before the reading is the text alone.
    text.reserve(TextSize + (std::size_t{1} << 20));
    text += "version=11;\r\nclass Mission\r\n{\r\n\taddOns[]={\"bis_resistance\",\"Tanks_T72\"};\r\n";
    for (int i = 0; i < Depth; ++i)
        text += "class C{";
    text += "addOnsAuto[]={\"deep\"};";
    for (int i = 0; i < Depth; ++i)
        text += "};";
    text += "\tclass Groups\r\n\t{\r\n";
    for (int i = 0; text.size() < TextSize; ++i) {
        text += "\t\tclass Item" + std::to_string(i) + "\r\n\t\t{\r\n\t\t\tside=\"WEST\";\r\n\t\t\tclass Vehicles\r\n"
                "\t\t\t{\r\n\t\t\t\tclass Item0\r\n\t\t\t\t{\r\n\t\t\t\t\tposition[]={1234.5,10.0,5678.9};\r\n"
                "\t\t\t\t\tvehicle=\"SoldierWB\";\r\n\t\t\t\t\ttext=\"addOns[]={\"\"no\"\"}\";\r\n"
                "\t\t\t\t\taddOns[]={\"Unit" + std::to_string(i % 500) + "\"};\r\n\t\t\t\t};\r\n\t\t\t};\r\n\t\t};\r\n";
    }
    text += "\t};\r\n};\r\n";
    return text;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main()
{
    const std::string text = MissionText();
    const double before = PeakMegabytes();
    std::size_t names = 0;
    const double seconds = bench::BestSeconds(Runs, [&] { names = archive::MissionAddonsOfText(text).AddOns.size(); });
    const double during = PeakMegabytes();
    std::size_t lines = 0;
    const double baseline = bench::BestSeconds(Runs, [&] { lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); });
    std::fprintf(stderr, "%zu addons, %zu lines\n", names, lines);
    bench::Report("mission-addons-100mb", seconds, "counting its lines", baseline);
    bench::ReportMemory("mission-addons-100mb-mb", during, "the text alone", before);
    return 0;
}

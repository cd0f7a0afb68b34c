#include "archive/config_paths.h"

#include "platform/ascii_case.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace archive {

namespace {

// No archive name comes near this; a longer run of bytes is no name.
constexpr std::size_t MaxNameBytes = 128;
// Enough to find the name that most paths give; more distinct names would be a damaged config.
constexpr std::size_t MaxNames = 4096;

bool EndsName(char c)
{
    return c == '\\' || c == '/' || c == '"' || c == '\0' || c == '\n' || c == '\r';
}

} // namespace

std::string PathPrefixOfConfig(std::string_view config)
{
    std::unordered_map<std::string, std::size_t> counts;
    std::vector<std::string> order;
    for (std::size_t at = 0; at + 1 < config.size(); ++at) {
        const char before = config[at];
        if ((before != '"' && before != '\0') || config[at + 1] != '\\')
            continue;
        const std::size_t start = at + 2;
        std::size_t end = start;
        while (end < config.size() && end - start <= MaxNameBytes && !EndsName(config[end]))
            ++end;
        // Only a name followed by its separator is a folder of the root: "\file.paa" is not.
        if (end == start || end == config.size() || end - start > MaxNameBytes || config[end] != '\\')
            continue;
        std::string name = platform::AsciiLowered(config.substr(start, end - start));
        const auto found = counts.find(name);
        if (found != counts.end()) {
            ++found->second;
        } else if (counts.size() < MaxNames) {
            order.push_back(name);
            counts.emplace(std::move(name), 1);
        }
        at = end - 1;
    }
    std::string best;
    std::size_t bestCount = 0;
    for (const std::string& name : order) {
        if (counts[name] > bestCount) {
            best = name;
            bestCount = counts[name];
        }
    }
    return best;
}

} // namespace archive

#include "archive/addon_config.h"

#include "archive/binarized_config.h"
#include "platform/ascii_case.h"

#include <array>
#include <optional>
#include <string_view>

namespace archive {

namespace {

constexpr std::string_view SourceMember = "config.cpp";
constexpr std::string_view BinarizedMember = "config.bin";

// The game prefers the source when an archive has both.
constexpr std::array<std::string_view, 2> ConfigMembers = {SourceMember, BinarizedMember};

// A binarized config is read whole or not at all; none of the game's comes near this.
constexpr std::size_t BinarizedBytes = std::size_t{64} << 20;

// An included file is a part of a config; a larger one is not read.
constexpr std::size_t IncludedBytes = std::size_t{16} << 20;

std::string ProblemOfMember(const PboMember& member)
{
    switch (member.State) {
    case MemberState::Encrypted:
        return member.Name + " is encrypted and cannot be shown";
    case MemberState::Damaged:
        return member.Name + ": the compressed data are damaged (" + member.Damage + ")";
    default:
        return member.Name + " cannot be read";
    }
}

// A binarized config cut at the reading limit would only read as damaged.
PboMember WholeBinarized(PboArchive& archive, PboMember member, std::size_t readBytes)
{
    if (member.Data.size() < readBytes || readBytes > BinarizedBytes)
        return member;
    const std::array<std::string_view, 1> name = {BinarizedMember};
    return archive.Read(name, BinarizedBytes + 1);
}

AddonConfig ConfigOfMember(PboMember member)
{
    AddonConfig config;
    config.MemberName = member.Name;
    if (member.State != MemberState::Read) {
        config.Problem = ProblemOfMember(member);
        return config;
    }
    if (platform::SameIgnoringAsciiCase(member.Name, SourceMember)) {
        config.Text = std::move(member.Data);
        return config;
    }
    if (member.Data.size() > BinarizedBytes) {
        config.Problem = member.Name + ": too large to be read";
        return config;
    }
    ConfigText text = TextOfBinarizedConfig(member.Data);
    if (!text.Problem.empty())
        config.Problem = member.Name + ": " + text.Problem;
    else
        config.Text = std::move(text.Text);
    return config;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && platform::SameIgnoringAsciiCase(text.substr(0, start.size()), start);
}

std::string PrefixOf(const PboArchive& archive)
{
    for (const PboProperty& property : archive.Properties()) {
        if (property.Name == "prefix")
            return property.Value;
    }
    return {};
}

// An include from the root ("\prefix\file.hpp") names the archive through its prefix; one
// that names another archive is not read.
std::optional<std::string> MemberOfInclude(const std::string& name, const std::string& prefix)
{
    if (!name.starts_with('\\'))
        return name;
    std::string_view path = std::string_view(name).substr(1);
    std::string_view ownPrefix = prefix;
    if (ownPrefix.starts_with('\\'))
        ownPrefix.remove_prefix(1);
    if (ownPrefix.empty() || !StartsWithIgnoringCase(path, ownPrefix) || path.size() <= ownPrefix.size()
        || path[ownPrefix.size()] != '\\')
        return std::nullopt;
    return std::string(path.substr(ownPrefix.size() + 1));
}

} // namespace

AddonConfig ReadAddonConfig(PboArchive& archive, std::size_t maxTextBytes)
{
    PboMember member = archive.Read(ConfigMembers, maxTextBytes);
    if (member.State == MemberState::Missing)
        return {};
    if (member.State == MemberState::Unreadable)
        return {.MemberName = {}, .Text = {}, .Problem = archive.Problem()};
    if (member.State == MemberState::Read && !platform::SameIgnoringAsciiCase(member.Name, SourceMember))
        member = WholeBinarized(archive, std::move(member), maxTextBytes);
    return ConfigOfMember(std::move(member));
}

ConfigPatches ReadAddonPatches(PboArchive& archive, const AddonConfig& config)
{
    const std::string prefix = PrefixOf(archive);
    const IncludeReader include = [&](const std::string& name) -> std::optional<std::string> {
        const std::optional<std::string> memberName = MemberOfInclude(name, prefix);
        if (!memberName)
            return std::nullopt;
        const std::array<std::string_view, 1> names = {*memberName};
        PboMember member = archive.Read(names, IncludedBytes);
        if (member.State != MemberState::Read)
            return std::nullopt;
        return std::move(member.Data);
    };
    return ReadConfigPatches(config.Text, config.MemberName, include);
}

} // namespace archive

#include "archive/addon_config.h"

#include "archive/binarized_config.h"
#include "archive/config_paths.h"
#include "platform/ascii_case.h"

#include <algorithm>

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

ConfigFault FaultOfMember(const PboMember& member)
{
    ConfigFault fault;
    switch (member.State) {
    case MemberState::Encrypted:
        fault = FaultOf(ConfigFaultKind::MemberEncrypted);
        fault.Text = member.Name + " is encrypted and cannot be shown";
        break;
    case MemberState::Damaged:
        fault = FaultOf(ConfigFaultKind::MemberDamaged);
        fault.Packing = PackedDamageOf(member.Damage);
        fault.Text = member.Name + ": the compressed data are damaged (" + member.Damage + ")";
        break;
    default:
        fault = FaultOf(ConfigFaultKind::MemberUnreadable);
        fault.Text = member.Name + " cannot be read";
        break;
    }
    fault.Member = member.Name;
    return fault;
}

// Why the archive itself cannot be read; it holds no fault while it can.
std::optional<ConfigFault> FaultOfArchive(const PboArchive& archive)
{
    const std::optional<platform::Reason> problem = archive.Problem();
    if (!problem)
        return std::nullopt;
    ConfigFault fault = FaultOf(archive.CouldNotOpen() && archive.OpenFailure() ? ConfigFaultKind::ArchiveUnopened
                                : archive.CouldNotOpen()                        ? ConfigFaultKind::ArchiveNotOpened
                                : archive.IsCutShort()                          ? ConfigFaultKind::ArchiveCutShort
                                                                                : ConfigFaultKind::NotAnArchive);
    fault.Text = problem->Text;
    if (archive.OpenFailure())
        fault.Cause = *archive.OpenFailure();
    return fault;
}

// A binarized config cut at the reading limit would only read as damaged.
PboMember WholeBinarized(ArchiveReading& reading, PboMember member, std::size_t readBytes)
{
    if (member.Data.size() < readBytes || readBytes > BinarizedBytes)
        return member;
    const std::array<std::string_view, 1> name = {BinarizedMember};
    return reading.Read(name, BinarizedBytes + 1);
}

bool IsSource(const PboMember& member)
{
    return platform::SameIgnoringAsciiCase(member.Name, SourceMember);
}

// The text of the config member, or its problem; a binarized one is turned into text by convert.
template <typename Convert>
AddonConfig ConfigOfMember(PboMember member, ReadingBudget& budget, Convert convert)
{
    AddonConfig config;
    config.MemberName = member.Name;
    if (member.State != MemberState::Read) {
        config.Problem = FaultOfMember(member);
        return config;
    }
    // Read from the member's own bytes, so that a binarized config need not become text whole.
    config.PathPrefix = PathPrefixOfConfig(member.Data);
    if (IsSource(member)) {
        config.Text = std::move(member.Data);
        return config;
    }
    if (member.Data.size() > BinarizedBytes) {
        config.Problem = FaultOf(ConfigFaultKind::MemberTooLarge);
        config.Problem->Kind = platform::ReasonKind::TooLarge;
        config.Problem->Text = member.Name + ": too large to be read";
        config.Problem->Member = member.Name;
        return config;
    }
    ConfigText text = convert(member.Data);
    if (!text)
        config.Problem = NamedFault(member.Name, BinarizedConfigFault(text.error()));
    else if (!budget.Charge(text->size()))
        config.Problem = NamedFault(member.Name, budget.Fault());
    else
        config.Text = std::move(*text);
    return config;
}

template <typename Convert>
AddonConfig ReadConfig(ArchiveReading& reading, std::size_t maxTextBytes, Convert convert)
{
    PboMember member = reading.Read(ConfigMembers, maxTextBytes);
    if (member.State == MemberState::Missing)
        return {};
    if (member.State == MemberState::Read && !IsSource(member))
        member = WholeBinarized(reading, std::move(member), maxTextBytes);
    if (member.State == MemberState::Unreadable)
        return {.MemberName = {},
                .Text = {},
                .Problem = reading.Account().Stopped() ? reading.Account().Fault() : FaultOfArchive(reading.Archive())};
    return ConfigOfMember(std::move(member), reading.Account(), convert);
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

// Names that the archive takes as one share one entry of the cache.
std::string Folded(std::string_view name)
{
    std::string folded = platform::AsciiLowered(name);
    std::replace(folded.begin(), folded.end(), '/', '\\');
    return folded;
}

} // namespace

PboMember ArchiveReading::Read(std::span<const std::string_view> names, std::size_t maxBytes)
{
    const auto stopped = [this] {
        PboMember member;
        member.State = MemberState::Unreadable;
        member.Damage = Budget.Reason();
        return member;
    };
    if (!Budget.CountLookup())
        return stopped();
    const std::uint64_t before = Pbo.Counts().Bytes;
    PboMember member = Pbo.Read(names, maxBytes);
    if (!Budget.Charge(static_cast<std::size_t>(Pbo.Counts().Bytes - before)))
        return stopped();
    return member;
}

std::optional<std::string> ArchiveReading::Included(const std::string& memberName)
{
    const auto [entry, added] = IncludedTexts.try_emplace(Folded(memberName));
    if (!added)
        return entry->second;
    const std::array<std::string_view, 1> names = {memberName};
    PboMember member = Read(names, IncludedBytes);
    if (member.State != MemberState::Read)
        return std::nullopt;
    // Only the text up to the first 0x00 is ever read, so only that much is kept.
    member.Data.resize(std::min(member.Data.find('\0'), member.Data.size()));
    member.Data.shrink_to_fit();
    entry->second = std::move(member.Data);
    return entry->second;
}

AddonConfig ReadAddonConfig(ArchiveReading& reading, std::size_t maxTextBytes)
{
    return ReadConfig(reading, maxTextBytes, TextOfBinarizedConfig);
}

ConfigPatches ReadAddonPatches(ArchiveReading& reading, const AddonConfig& config)
{
    const std::string prefix = PrefixOf(reading.Archive());
    const IncludeReader include = [&](const std::string& name) -> std::optional<std::string> {
        const std::optional<std::string> memberName = MemberOfInclude(name, prefix);
        if (!memberName)
            return std::nullopt;
        return reading.Included(*memberName);
    };
    return ReadConfigPatches(config.Text, config.MemberName, include, &reading.Account());
}

ArchivePatches ReadArchivePatches(ArchiveReading& reading, std::size_t maxTextBytes)
{
    const AddonConfig config = ReadConfig(reading, maxTextBytes, PatchesTextOfBinarizedConfig);
    ArchivePatches result;
    result.HasConfig = !config.MemberName.empty();
    result.Problem = config.Problem;
    result.PathPrefix = config.PathPrefix;
    if (!config.Problem && result.HasConfig)
        result.Patches = ReadAddonPatches(reading, config);
    return result;
}

} // namespace archive

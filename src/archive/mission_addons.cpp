#include "archive/mission_addons.h"

#include "archive/binarized_config.h"
#include "archive/config_text_lexer.h"
#include "archive/lzss.h"
#include "archive/mission_skim.h"
#include "archive/pbo_reader.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

namespace archive {

namespace {

constexpr std::string_view SqmName = "mission.sqm";
constexpr std::string_view BinarizedMagic{"\0raP", 4};

// A mission.sqm of a large mission is a few megabytes; this is far above any real one.
constexpr std::size_t MaxSqmBytes = 256 * platform::MiB;

bool IsAddonsArrayName(std::string_view name)
{
    return platform::SameIgnoringAsciiCase(name, "addons") || platform::SameIgnoringAsciiCase(name, "addonsauto");
}

std::string Prefixed(std::string_view problem)
{
    return std::string(SqmName) + ": " + std::string(problem);
}

// What stopped the scan, in the command line's words, before the place it names.
std::string ScanStopText(MissionFaultKind kind)
{
    switch (kind) {
    case MissionFaultKind::TooManyAddons: return "more than " + std::to_string(MaxMissionAddons) + " addons are named";
    case MissionFaultKind::TextEndsInClass: return "the text ends inside a class";
    case MissionFaultKind::StrayBrace: return "a '}' closes no class";
    case MissionFaultKind::ArrayHasNoBrace: return "an addons array has no '{'";
    case MissionFaultKind::TextEndsInArray: return "the text ends inside an addons array";
    case MissionFaultKind::ArrayNotClosed: return "an addons array is not closed";
    default: return {};
    }
}

// One pass over the tokens, counting braces instead of descending into classes, so that depth
// costs neither stack nor time. Only an entry that starts with addOns or addOnsAuto is read.
class AddonsScanner final {
public:
    explicit AddonsScanner(std::string_view text)
        : Lexer(text, std::string(SqmName), NoIncludes, Directives::PassedOver)
    {
    }

    MissionAddons Scan()
    {
        (void)ScanEntries();
        return std::move(Result);
    }

private:
    bool Stop(MissionFaultKind why)
    {
        if (Result.Problem)
            return false;
        Result.Problem = platform::Failure(Prefixed(ScanStopText(why) + " (" + Lexer.Where() + ")"));
        Result.Fault = {.Kind = why, .Line = Lexer.LineReached()};
        if (why == MissionFaultKind::TooManyAddons)
            Result.Fault.Number = MaxMissionAddons;
        return false;
    }

    // Its directives passed over, the lexer never stops a mission's text; should it all the same,
    // its words are all there is.
    bool LexerStopped()
    {
        Result.Problem = platform::Failure(Prefixed(Lexer.StopFault()->Text));
        Result.Fault = {};
        return false;
    }

    bool ScanEntries()
    {
        std::size_t depth = 0;
        bool entryStart = true;
        bool topClass = false; // the token before was "class" starting an entry at the top level
        for (;;) {
            const Token token = Tokens.Next();
            if (topClass && token.Kind == TokenKind::Identifier && platform::SameIgnoringAsciiCase(token.Text, "mission"))
                Result.HasMissionClass = true;
            topClass = depth == 0 && entryStart && token.Kind == TokenKind::Identifier
                && platform::SameIgnoringAsciiCase(token.Text, "class");
            switch (token.Kind) {
            case TokenKind::End: return depth == 0 || Stop(MissionFaultKind::TextEndsInClass);
            case TokenKind::Stop: return LexerStopped();
            case TokenKind::LeftBrace: ++depth; break;
            case TokenKind::RightBrace:
                if (depth == 0)
                    return Stop(MissionFaultKind::StrayBrace);
                --depth;
                break;
            case TokenKind::Identifier:
                if (entryStart && IsAddonsArrayName(token.Text) && !ReadArrayEntry())
                    return false;
                break;
            default: break;
            }
            entryStart = token.Kind == TokenKind::LeftBrace || token.Kind == TokenKind::RightBrace
                || token.Kind == TokenKind::Semicolon;
        }
    }

    // After the name: "[]", "=" or "+=", then the array. Anything else is another kind of entry,
    // whose tokens go back to the scan.
    bool ReadArrayEntry()
    {
        constexpr std::array<TokenKind, 3> head = {TokenKind::LeftBracket, TokenKind::RightBracket, TokenKind::Assign};
        for (const TokenKind expected : head) {
            const TokenKind kind = Tokens.Peek().Kind;
            const bool assign = expected == TokenKind::Assign && kind == TokenKind::PlusAssign;
            if (kind != expected && !assign)
                return true;
            (void)Tokens.Next();
        }
        const Token open = Tokens.Next();
        if (open.Kind != TokenKind::LeftBrace)
            return open.Kind == TokenKind::Stop ? LexerStopped() : Stop(MissionFaultKind::ArrayHasNoBrace);
        return ReadArray();
    }

    // Nested arrays are flattened; empty items are dropped.
    bool ReadArray()
    {
        std::string item;
        for (std::size_t depth = 1; depth > 0;) {
            const Token token = Tokens.Next();
            switch (token.Kind) {
            case TokenKind::LeftBrace: ++depth; [[fallthrough]];
            case TokenKind::Comma:
                if (!Add(std::move(item)))
                    return false;
                item.clear();
                break;
            case TokenKind::RightBrace:
                if (!Add(std::move(item)))
                    return false;
                item.clear();
                --depth;
                break;
            case TokenKind::Stop: return LexerStopped();
            case TokenKind::End: return Stop(MissionFaultKind::TextEndsInArray);
            case TokenKind::Semicolon: return Stop(MissionFaultKind::ArrayNotClosed);
            default:
                if (token.SpaceBefore && !item.empty())
                    item += ' ';
                AppendTokenText(item, token);
            }
        }
        return true;
    }

    bool Add(std::string name)
    {
        if (name.empty() || !Seen.insert(platform::AsciiLowered(name)).second)
            return true;
        if (Result.AddOns.size() == MaxMissionAddons)
            return Stop(MissionFaultKind::TooManyAddons);
        Result.AddOns.push_back(std::move(name));
        return true;
    }

    static std::optional<std::string> NoInclude(const std::string&) { return std::nullopt; }

    const IncludeReader NoIncludes = NoInclude;
    ConfigTextLexer Lexer;
    TokenLookahead Tokens{Lexer};
    std::unordered_set<std::string> Seen; // lowered names
    MissionAddons Result;
};

bool IsPackedMission(const std::string& path)
{
    return platform::AsciiLowered(platform::FileExtension(platform::FileNameOf(path))) == ".pbo";
}

MissionAddons Unread(platform::Reason problem, MissionFault fault = {})
{
    MissionAddons unread;
    unread.Problem = std::move(problem);
    unread.Fault = std::move(fault);
    return unread;
}

MissionAddons Unread(std::string problem, MissionFault fault = {})
{
    return Unread(platform::Failure(std::move(problem)), std::move(fault));
}

MissionFault FaultOfArchive(const PboArchive& archive)
{
    if (archive.CouldNotOpen() && archive.OpenFailure())
        return {MissionFaultKind::ArchiveUnopened, *archive.OpenFailure()};
    if (archive.CouldNotOpen())
        return {MissionFaultKind::ArchiveNotOpened};
    return {archive.IsCutShort() ? MissionFaultKind::ArchiveCutShort : MissionFaultKind::NotAnArchive};
}

MissionFault FaultOfDamage(std::string_view damage)
{
    const PackedDamage packing = PackedDamageOf(damage);
    if (packing == PackedDamage::Other)
        return {};
    return {.Kind = MissionFaultKind::SqmDamaged, .Packing = packing};
}

MissionFault FaultOfBinarized(const BinarizedFault& fault)
{
    if (fault.Damage.Kind == BinarizedFaultKind::UnknownFormat)
        return {MissionFaultKind::BinarizedUnknown};
    return {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = fault.Damage};
}

MissionAddons ReadPackedMission(const std::string& path)
{
    PboArchive archive(path);
    const std::array<std::string_view, 1> names = {SqmName};
    const PboMember member = archive.Read(names);
    switch (member.State) {
    case MemberState::Read: return MissionAddonsOfText(member.Data);
    case MemberState::Missing: return Unread("no mission.sqm in the archive", {MissionFaultKind::NoSqmInArchive});
    case MemberState::Encrypted: return Unread("mission.sqm is encrypted", {MissionFaultKind::SqmEncrypted});
    case MemberState::Damaged: return Unread(Prefixed(member.Damage), FaultOfDamage(member.Damage));
    case MemberState::Unreadable: break;
    }
    // A member that cannot be read leaves the archive's fault behind.
    return Unread(archive.Problem().value_or(platform::Failure("mission.sqm cannot be read")), FaultOfArchive(archive));
}

MissionAddons ReadSqmFile(const std::string& path)
{
    const platform::Result<std::string> bytes = platform::ReadFileBytes(path, MaxSqmBytes);
    if (!bytes && bytes.error().Kind == platform::ReasonKind::TooLarge)
        return Unread(platform::Reason{bytes.error().Kind, "mission.sqm cannot be read: " + bytes.error().Text},
                      {.Kind = MissionFaultKind::SqmTooLarge, .Number = MaxSqmBytes / platform::MiB});
    if (!bytes)
        return Unread(platform::Reason{bytes.error().Kind, "mission.sqm cannot be read: " + bytes.error().Text},
                      {MissionFaultKind::SqmUnreadable, bytes.error()});
    return MissionAddonsOfText(*bytes);
}

// The exact name wins over one in another letter case, as it does for the game under Wine.
MissionAddons ReadMissionFolder(const std::string& path)
{
    const std::string folder = platform::WithTrailingSeparator(path);
    const auto isSqm = [](std::string_view name) { return platform::AsciiLowered(name) == SqmName; };
    const platform::FolderListing listing = platform::ListFolder(folder, isSqm);
    std::string found;
    for (const platform::FolderEntry& entry : listing.Entries) {
        if (!entry.IsFolder && (found.empty() || entry.Name == SqmName))
            found = entry.Name;
    }
    if (found.empty() && !listing.Complete())
        return Unread("the mission folder cannot be read: " + listing.Problem->Text,
                      {MissionFaultKind::FolderUnreadable, *listing.Problem});
    if (found.empty())
        return Unread("no mission.sqm in the folder", {MissionFaultKind::NoSqmInFolder});
    return ReadSqmFile(folder + found);
}

} // namespace

MissionAddons MissionAddonsOfWholeText(std::string_view sqm)
{
    return AddonsScanner(sqm).Scan();
}

MissionAddons MissionAddonsOfText(std::string_view sqm)
{
    if (!sqm.starts_with(BinarizedMagic)) {
        // The skimmed text names the same addons; a problem is told as the whole text places it.
        if (const std::optional<std::string> skimmed = SkimMissionText(sqm)) {
            MissionAddons read = AddonsScanner(*skimmed).Scan();
            if (!read.Problem)
                return read;
        }
        return MissionAddonsOfWholeText(sqm);
    }
    // Only the arrays that name addons are made into text, never the whole mission.
    const ConfigText text = MissionAddonsTextOfBinarizedConfig(sqm);
    if (!text)
        return Unread(Prefixed(text.error().Text), FaultOfBinarized(text.error()));
    return AddonsScanner(*text).Scan();
}

MissionAddons ReadMissionAddons(const std::string& path)
{
    MissionAddons read;
    if (platform::IsFile(path)) {
        read = IsPackedMission(path) ? ReadPackedMission(path) : ReadSqmFile(path);
    } else {
        if (!platform::IsFolder(path))
            return Unread("there is no such file or folder", {MissionFaultKind::NoSuchPath});
        read = ReadMissionFolder(path);
    }
    if (!read.Problem && !read.HasMissionClass)
        return Unread("not a mission: it has no class Mission", {MissionFaultKind::NotAMission});
    return read;
}

} // namespace archive

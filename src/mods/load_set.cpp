/*
 * Checks mod names and converts between a mod line and a load set. ParseLoadSet cuts the line with
 * ParseModLine and passes the names to MakeLoadSet, which checks each again, since it can also be
 * called with a list directly, and refuses duplicates and the edition's own mod. ModLine joins the
 * names back, and LoadedMods puts the edition's mod in front. The checks stop at the first fault
 * they meet and return it as the reason.
 */
#include "mods/load_set.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <utility>

namespace mods {

namespace {

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Characters that Windows never allows in a file name, besides the separators; a '"' would also
// end the quoted argument that holds the line.
constexpr std::string_view ForbiddenCharacters = "<>:\"|?*;";

using enum ModNameFault;
using NameStatus = platform::Result<void, ModNameRefusal>;

ModNameRefusal Refused(ModNameFault fault, std::string_view name, std::string_view why, char character = 0)
{
    return {platform::Failure("The mod name \"" + std::string(name) + "\" " + std::string(why)), fault, std::string(name),
            character};
}

NameStatus CheckPart(std::string_view name, std::string_view part)
{
    if (part.empty())
        return Refused(EmptyPart, name, "has an empty part between separators.");
    if (part == "." || part == "..")
        return Refused(LeadsOut, name, "leads out of the folder it is looked up in.");
    // Windows drops a dot or a blank at the end of a name, so the folder would be another one.
    if (part.back() == '.' || part.back() == ' ')
        return Refused(PartEnd, name, "has a part that ends with a dot or a blank, which Windows drops.");
    return {};
}

} // namespace

NameStatus CheckModName(std::string_view name)
{
    // This must come first: front() and back() below are undefined on an empty name.
    if (name.empty())
        return ModNameRefusal{platform::Failure("A mod name is empty."), Empty};
    // ";" and, further down, ":" are also in ForbiddenCharacters, but are tested ahead of it to
    // get reasons of their own.
    if (name.find(';') != std::string_view::npos)
        return Refused(Splits, name, "holds a \";\", where the game splits its mod line.");
    for (const char c : name) {
        // Without the cast a byte from 0x80 up would be negative where char is signed, and an
        // accented letter would count as a control character.
        if (static_cast<unsigned char>(c) < 0x20)
            return Refused(ControlCharacter, name, "holds a control character.");
        if (c == ':')
            return Refused(Drive, name, "names a drive: a mod is a folder of the game or of its mods folders.");
        if (ForbiddenCharacters.find(c) != std::string_view::npos)
            return Refused(Forbidden, name, std::string("holds \"") + c + "\", which Windows does not allow in a folder name.", c);
    }
    if (name.front() == ' ' || name.back() == ' ')
        return Refused(BlankAtEnd, name, "begins or ends with a blank, which the game would take as part of the name.");
    if (IsSeparator(name.front()))
        return Refused(Absolute, name, "is an absolute path: a mod is a folder of the game or of its mods folders.");
    std::size_t start = 0;
    // The end itself counts as a start, so that a closing separator leaves an empty part to
    // refuse: in "@A\" the first part is "@A", start becomes 3, which is the size, and the second
    // part is empty. For "@A" start becomes 3, past the size of 2, and the loop ends.
    while (start <= name.size()) {
        const auto end = std::find_if(name.begin() + static_cast<std::ptrdiff_t>(start), name.end(), IsSeparator);
        const auto at = static_cast<std::size_t>(end - name.begin());
        if (NameStatus part = CheckPart(name, name.substr(start, at - start)); !part)
            return part;
        start = at + 1;
    }
    return {};
}

ModNameRefusal NamedTwice(std::string_view name)
{
    return Refused(Twice, name, "is named twice.");
}

bool SameModName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Either separator matches the other and only ASCII letters are folded, so "@ECP\Sub" and
        // "@ecp/sub" are one name, while accented letters must match byte for byte.
        if (IsSeparator(a[i]) && IsSeparator(b[i]))
            continue;
        if (platform::AsciiLower(a[i]) != platform::AsciiLower(b[i]))
            return false;
    }
    return true;
}

platform::Result<LoadSet, ModNameRefusal> MakeLoadSet(game::Game edition, std::vector<std::string> mods)
{
    for (std::size_t i = 0; i < mods.size(); ++i) {
        if (NameStatus checked = CheckModName(mods[i]); !checked)
            return std::move(checked).error();
        if (edition == game::Game::Resistance && SameModName(mods[i], ResistanceMod))
            return Refused(LoadedByEdition, mods[i], "is loaded first by the Resistance edition itself.");
        // Only the names before this one are searched, so the later of a pair is the one refused;
        // at i = 0 the range is empty.
        const auto earlier = std::find_if(mods.begin(), mods.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const std::string& mod) { return SameModName(mod, mods[i]); });
        if (earlier != mods.begin() + static_cast<std::ptrdiff_t>(i))
            return NamedTwice(mods[i]);
    }
    return LoadSet{edition, std::move(mods)};
}

platform::Result<std::vector<std::string>, ModNameRefusal> ParseModLine(std::string_view line)
{
    std::vector<std::string> mods;
    std::size_t start = 0;
    while (start <= line.size()) {
        const auto end = std::min(line.find(';', start), line.size());
        const std::string_view piece = line.substr(start, end - start);
        start = end + 1;
        // Empty pieces are dropped, not refused: ";;@A;" gives just "@A", and an empty line gives
        // no mods.
        if (piece.empty())
            continue;
        if (NameStatus checked = CheckModName(piece); !checked)
            return std::move(checked).error();
        mods.emplace_back(piece);
    }
    return mods;
}

platform::Result<LoadSet, ModNameRefusal> ParseLoadSet(game::Game edition, std::string_view line)
{
    auto mods = ParseModLine(line);
    if (!mods)
        return std::move(mods).error();
    return MakeLoadSet(edition, std::move(*mods));
}

std::string ModLine(const LoadSet& set)
{
    std::string line;
    for (const std::string& mod : set.Mods) {
        if (!line.empty())
            line += ';';
        line += mod;
    }
    return line;
}

std::vector<std::string> LoadedMods(const LoadSet& set)
{
    std::vector<std::string> loaded;
    loaded.reserve(set.Mods.size() + 1);
    // This mod is not in ModLine's text. Placed first here, it is searched after the line's own
    // mods, as PlanLoad goes from the back.
    if (set.Edition == game::Game::Resistance)
        loaded.emplace_back(ResistanceMod);
    loaded.insert(loaded.end(), set.Mods.begin(), set.Mods.end());
    return loaded;
}

bool ModLineTooLongForServers(const LoadSet& set)
{
    return ModLine(set).size() > ServerComparedModLineBytes;
}

} // namespace mods

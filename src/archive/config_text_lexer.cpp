#include "archive/config_text_lexer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace archive {

namespace {

// A chain of defines deeper than this is refused rather than followed.
constexpr int MaxMacroDepth = 64;

// Every expansion and every member read is charged this much above its text, so that a flood
// of short defines or empty includes costs the time it takes rather than the few bytes it makes.
constexpr std::size_t ExpansionCost = 32;
constexpr std::size_t IncludeCost = 1024;
// How often a long text looks whether its reading must stop: often enough to answer at once,
// seldom enough to cost nothing.
constexpr std::size_t TokensBetweenLooks = 4096;

enum class CharClass : unsigned char {
    Space,
    Newline,
    Punct,
    Quote,
    Apostrophe,
    Slash,
    Plus,
    IdentStart,
    Digit,
    Other,
};

constexpr std::array<CharClass, 256> MakeCharClasses()
{
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        CharClass cls = CharClass::Other;
        if (c < 0x20 || c == ' ' || c == 0x7F)
            cls = CharClass::Space;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80)
            cls = CharClass::IdentStart; // letters of the 8-bit code page belong to names too
        else if (c >= '0' && c <= '9')
            cls = CharClass::Digit;
        classes[static_cast<std::size_t>(c)] = cls;
    }
    classes['\n'] = CharClass::Newline;
    for (const char c : std::string_view("{}[];=,:()"))
        classes[static_cast<unsigned char>(c)] = CharClass::Punct;
    classes['"'] = CharClass::Quote;
    classes['\''] = CharClass::Apostrophe;
    classes['/'] = CharClass::Slash;
    classes['+'] = CharClass::Plus;
    return classes;
}

constexpr std::array<CharClass, 256> CharClasses = MakeCharClasses();

CharClass ClassOf(char c)
{
    return CharClasses[static_cast<unsigned char>(c)];
}

bool IsIdentChar(char c)
{
    const CharClass cls = ClassOf(c);
    return cls == CharClass::IdentStart || cls == CharClass::Digit;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

char At(std::string_view text, std::size_t pos)
{
    return pos < text.size() ? text[pos] : '\0';
}

TokenKind PunctKind(char c)
{
    switch (c) {
    case '{': return TokenKind::LeftBrace;
    case '}': return TokenKind::RightBrace;
    case '[': return TokenKind::LeftBracket;
    case ']': return TokenKind::RightBracket;
    case ';': return TokenKind::Semicolon;
    case '=': return TokenKind::Assign;
    case ',': return TokenKind::Comma;
    case ':': return TokenKind::Colon;
    case '(': return TokenKind::LeftParen;
    default: return TokenKind::RightParen;
    }
}

// A '/' or '+' that starts a comment or "+=" ends a word; any other is part of it.
bool EndsWord(std::string_view text, std::size_t pos)
{
    const char next = At(text, pos + 1);
    switch (ClassOf(text[pos])) {
    case CharClass::Slash: return next == '/' || next == '*';
    case CharClass::Plus: return next == '=';
    case CharClass::Digit:
    case CharClass::Apostrophe:
    case CharClass::Other: return false;
    default: return true;
    }
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view LeadingName(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && IsIdentChar(text[end]))
        ++end;
    return text.substr(0, end);
}

// The logical line of a directive from pos: continuations joined, comments made blanks, strings
// kept whole. Leaves pos after its line end. The line is a piece of the text where it can be, else
// it is put together in the buffer.
std::string_view DirectiveLine(std::string_view text, std::size_t& pos, std::string& line)
{
    // Most lines hold none of those; they are taken whole rather than character by character.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view plain = text.substr(pos, end - pos);
    if (plain.find('\\') == std::string_view::npos && plain.find('/') == std::string_view::npos
        && plain.find('"') == std::string_view::npos) {
        pos = std::min(end + 1, text.size());
        return plain;
    }
    line.clear();
    while (pos < text.size()) {
        const char c = text[pos];
        const char next = At(text, pos + 1);
        if (c == '\n') {
            ++pos;
            break;
        }
        if (c == '\\' && (next == '\n' || (next == '\r' && At(text, pos + 2) == '\n'))) {
            pos += next == '\n' ? 2 : 3;
        } else if (c == '/' && next == '/') {
            pos = std::min(text.find('\n', pos), text.size());
        } else if (c == '/' && next == '*') {
            const std::size_t end = text.find("*/", pos + 2);
            pos = end == std::string_view::npos ? text.size() : end + 2;
            line += ' ';
        } else if (c == '"') {
            const std::size_t end = std::min(text.find_first_of("\"\n", pos + 1), text.size());
            const std::size_t after = At(text, end) == '"' ? end + 1 : end;
            line.append(text.substr(pos, after - pos));
            pos = after;
        } else {
            line += c;
            ++pos;
        }
    }
    return line;
}

// Folds "." and ".." into the segments so far; false when ".." climbs above them.
bool AddSegment(std::vector<std::string_view>& segments, std::string_view segment)
{
    if (segment.empty() || segment == ".")
        return true;
    if (segment != "..") {
        segments.push_back(segment);
        return true;
    }
    if (segments.empty())
        return false;
    segments.pop_back();
    return true;
}

bool AddSegments(std::vector<std::string_view>& segments, std::string_view path)
{
    while (!path.empty()) {
        const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
        if (!AddSegment(segments, path.substr(0, end)))
            return false;
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return true;
}

std::string_view FolderOf(std::string_view member)
{
    const std::size_t slash = member.find_last_of("\\/");
    return slash == std::string_view::npos ? std::string_view() : member.substr(0, slash);
}

} // namespace

void AppendTokenText(std::string& out, const Token& token)
{
    if (token.Kind != TokenKind::String) {
        out.append(token.Text);
        return;
    }
    std::string_view text = token.Text;
    const char doubled[] = {token.Quote, token.Quote};
    const std::string_view quotes(doubled, 2);
    for (std::size_t found; (found = text.find(quotes)) != std::string_view::npos;) {
        out.append(text.substr(0, found + 1));
        text.remove_prefix(found + 2);
    }
    out.append(text);
}

std::optional<std::string> ResolveIncludeName(std::string_view includingMember, std::string_view includedName)
{
    const auto startsAtRoot = [](std::string_view name) {
        return !name.empty() && (name.front() == '\\' || name.front() == '/');
    };
    const bool fromRoot = startsAtRoot(includedName);
    std::vector<std::string_view> segments;
    if (!fromRoot && !AddSegments(segments, FolderOf(includingMember)))
        return std::nullopt;
    if (!AddSegments(segments, includedName) || segments.empty())
        return std::nullopt;
    // A member that was itself included from the root passes that on to its relative includes.
    std::string resolved = fromRoot || startsAtRoot(includingMember) ? "\\" : "";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            resolved += '\\';
        resolved.append(segments[i]);
    }
    return resolved;
}

std::size_t ExpandedTextCap(std::size_t textSize)
{
    constexpr std::size_t fixedPart = std::size_t{4} << 20;
    constexpr std::size_t largest = (std::numeric_limits<std::size_t>::max() - fixedPart) / 8;
    return 8 * std::min(textSize, largest) + fixedPart;
}

ConfigTextLexer::ConfigTextLexer(std::string_view text, const std::string& memberName, const IncludeReader& include,
                                 Directives directives, ReadingBudget* reading)
    : Include(include)
    , Reading(reading)
    , DirectiveHandling(directives)
    , Budget(ExpandedTextCap(text.size()))
{
    Sources.push_back({.Text = text.substr(0, text.find('\0')), .Member = &Keep(memberName)});
}

Token ConfigTextLexer::Next()
{
    for (;;) {
        if (Stopped)
            return {.Kind = TokenKind::Stop};
        if (Sources.empty())
            return {.Kind = TokenKind::End};
        if (Reading != nullptr && TokensUntilLook-- == 0) {
            TokensUntilLook = TokensBetweenLooks;
            if (!Reading->GoesOn()) {
                StopForReading();
                continue;
            }
        }
        Source& source = Sources.back();
        const bool spaced = SkipBlanks(source) || PendingSpace;
        if (source.Pos >= source.Text.size()) {
            PopSource();
            continue;
        }
        if (source.AtLineStart && source.Member != nullptr && source.Text[source.Pos] == '#') {
            Directive(source);
            continue;
        }
        source.AtLineStart = false;
        Token token = ReadToken(source);
        token.SpaceBefore = spaced;
        PendingSpace = false;
        if (!Taking() || (token.Kind == TokenKind::Identifier && Expand(token)))
            continue;
        return token;
    }
}

const ConfigTextLexer::Source* ConfigTextLexer::InnermostFile() const
{
    const auto isFile = [](const Source& source) { return source.Member != nullptr; };
    const auto file = std::find_if(Sources.rbegin(), Sources.rend(), isFile);
    return file == Sources.rend() ? nullptr : &*file;
}

std::optional<std::size_t> ConfigTextLexer::LineReached() const
{
    const Source* file = InnermostFile();
    if (file == nullptr)
        return std::nullopt;
    const auto read = file->Text.substr(0, file->Pos);
    return 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
}

TextPlace ConfigTextLexer::PlaceReached() const
{
    const std::optional<std::size_t> line = LineReached();
    if (!line)
        return {};
    return {*InnermostFile()->Member, line};
}

std::string ConfigTextLexer::Where() const
{
    return WhereText(PlaceReached());
}

bool ConfigTextLexer::SkipBlanks(Source& source)
{
    const std::string_view text = source.Text;
    const std::size_t start = source.Pos;
    std::size_t& pos = source.Pos;
    while (pos < text.size()) {
        const CharClass cls = ClassOf(text[pos]);
        const char next = At(text, pos + 1);
        if (cls == CharClass::Newline) {
            source.AtLineStart = true;
            ++pos;
        } else if (cls == CharClass::Space) {
            ++pos;
        } else if (cls == CharClass::Slash && next == '/') {
            pos = std::min(text.find('\n', pos), text.size());
        } else if (cls == CharClass::Slash && next == '*') {
            const std::size_t end = text.find("*/", pos + 2);
            pos = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return pos != start;
}

// A string ends at its closing quote, or unclosed at the line end; an apostrophe with no
// partner on its line is a letter, as in Bob's.
Token ConfigTextLexer::ReadToken(Source& source)
{
    const std::string_view text = source.Text;
    const std::size_t start = source.Pos;
    const CharClass cls = ClassOf(text[start]);
    if (cls == CharClass::Punct) {
        ++source.Pos;
        return {.Kind = PunctKind(text[start]), .Text = text.substr(start, 1)};
    }
    if (cls == CharClass::Plus && At(text, start + 1) == '=') {
        source.Pos += 2;
        return {.Kind = TokenKind::PlusAssign, .Text = text.substr(start, 2)};
    }
    if (cls == CharClass::Quote) {
        std::size_t end = start + 1;
        while ((end = std::min(text.find_first_of("\"\n", end), text.size())) < text.size() && text[end] == '"'
               && At(text, end + 1) == '"')
            end += 2;
        const bool closed = At(text, end) == '"';
        source.Pos = closed ? end + 1 : end;
        std::string_view value = text.substr(start + 1, end - start - 1);
        if (!closed && !value.empty() && value.back() == '\r')
            value.remove_suffix(1);
        return {.Kind = TokenKind::String, .Text = value, .Quote = '"'};
    }
    if (cls == CharClass::Apostrophe) {
        const std::size_t end = text.find_first_of("'\n", start + 1);
        if (At(text, end) == '\'') {
            source.Pos = end + 1;
            return {.Kind = TokenKind::String, .Text = text.substr(start + 1, end - start - 1), .Quote = '\''};
        }
    }
    std::size_t end = start + 1;
    if (cls == CharClass::IdentStart) {
        while (end < text.size() && IsIdentChar(text[end]))
            ++end;
        source.Pos = end;
        return {.Kind = TokenKind::Identifier, .Text = text.substr(start, end - start)};
    }
    while (end < text.size() && !EndsWord(text, end))
        ++end;
    source.Pos = end;
    return {.Kind = TokenKind::Word, .Text = text.substr(start, end - start)};
}

void ConfigTextLexer::PopSource()
{
    const Source& source = Sources.back();
    if (source.Member == nullptr) {
        source.Expanded->Expanding = false;
        --MacroDepth;
    } else {
        // An #ifdef that its own file leaves open ends with that file.
        Conditionals.resize(std::min(Conditionals.size(), source.ConditionalsAtStart));
        --IncludeDepth;
        PendingSpace = true;
    }
    Sources.pop_back();
}

void ConfigTextLexer::Stop(ConfigFault fault, std::string_view why)
{
    if (!Stopped)
        Stopped = TextFault(std::move(fault), why, PlaceReached());
}

void ConfigTextLexer::StopForReading()
{
    Stop(Reading->Fault(), Reading->Reason());
}

bool ConfigTextLexer::Spend(std::size_t bytes)
{
    if (bytes <= Budget - Spent) {
        Spent += bytes;
        if (Reading == nullptr || Reading->Charge(bytes))
            return true;
        StopForReading();
        return false;
    }
    Stop(FaultOf(ConfigFaultKind::ExpandedTooLarge, Budget),
         "the includes and defines make more than " + std::to_string(Budget) + " bytes of text");
    return false;
}

bool ConfigTextLexer::Taking() const
{
    return Conditionals.empty() || Conditionals.back().Taking;
}

// True when the token was replaced by the define's body (or the lexer stopped); a define with
// parameters turns its use into a MacroCall token instead.
bool ConfigTextLexer::Expand(Token& token)
{
    if (Macros.empty())
        return false;
    const auto found = Macros.find(token.Text);
    if (found == Macros.end())
        return false;
    Macro& macro = found->second;
    if (macro.HasParameters) {
        if (SkipArguments(found->first))
            token.Kind = TokenKind::MacroCall;
        return Stopped.has_value();
    }
    if (macro.Expanding)
        return false;
    if (MacroDepth >= MaxMacroDepth) {
        Stop(FaultOf(ConfigFaultKind::DefinesTooDeep, MaxMacroDepth),
             "defines nest deeper than " + std::to_string(MaxMacroDepth));
        return true;
    }
    if (!Spend(ExpansionCost + macro.Body.size()))
        return true;
    Sources.push_back({.Text = macro.Body, .Expanded = &macro, .AtLineStart = false});
    macro.Expanding = true;
    ++MacroDepth;
    PendingSpace = token.SpaceBefore;
    return true;
}

// Passes over "(...)" after a define with parameters, nested parentheses and strings included.
// False, with nothing passed over, when no '(' follows.
bool ConfigTextLexer::SkipArguments(std::string_view name)
{
    Source& source = Sources.back();
    const Source before = source;
    SkipBlanks(source);
    if (At(source.Text, source.Pos) != '(') {
        source = before;
        return false;
    }
    int depth = 0;
    while (SkipBlanks(source), source.Pos < source.Text.size()) {
        const Token token = ReadToken(source);
        depth += token.Kind == TokenKind::LeftParen ? 1 : token.Kind == TokenKind::RightParen ? -1 : 0;
        if (depth == 0)
            return true;
    }
    Stop(FaultOf(ConfigFaultKind::ArgumentsNotClosed, 0, std::string(name)),
         "the arguments of " + std::string(name) + " are not closed");
    return false;
}

void ConfigTextLexer::Directive(Source& source)
{
    ++source.Pos;
    const std::string_view line = DirectiveLine(source.Text, source.Pos, LineBuffer);
    source.AtLineStart = true;
    PendingSpace = true;
    if (DirectiveHandling == Directives::PassedOver)
        return;
    const std::string_view rest = Trimmed(line);
    const std::string_view name = LeadingName(rest);
    const std::string_view argument = Trimmed(rest.substr(name.size()));
    ConditionalDirective(name, argument);
    if (!Taking())
        return;
    if (name == "define") {
        Define(argument);
    } else if (name == "undef") {
        const auto found = Macros.find(LeadingName(argument));
        if (found != Macros.end())
            Macros.erase(found);
    } else if (name == "include") {
        IncludeMember(*source.Member, argument);
    }
}

// An #if cannot be evaluated here; its first branch is taken, so #else and #elif go unread.
void ConfigTextLexer::ConditionalDirective(std::string_view name, std::string_view rest)
{
    const bool opens = name == "ifdef" || name == "ifndef" || name == "if";
    const bool owned = Conditionals.size() > Sources.back().ConditionalsAtStart;
    if (opens) {
        const bool defined = Macros.find(LeadingName(rest)) != Macros.end();
        const bool condition = name == "if" || defined == (name == "ifdef");
        const bool parent = Taking();
        Conditionals.push_back({.Taking = parent && condition, .ParentTaking = parent, .BranchTaken = condition});
    } else if ((name == "else" || name == "elif") && owned && !Conditionals.back().ElseSeen) {
        Conditional& conditional = Conditionals.back();
        conditional.Taking = conditional.ParentTaking && !conditional.BranchTaken;
        conditional.BranchTaken = true;
        conditional.ElseSeen = name == "else";
    } else if (name == "endif" && owned) {
        Conditionals.pop_back();
    }
}

// A define with parameters is kept only as a name: its uses are passed over, never expanded.
void ConfigTextLexer::Define(std::string_view rest)
{
    const std::string_view name = LeadingName(rest);
    if (name.empty())
        return;
    const bool hasParameters = At(rest, name.size()) == '(';
    const std::string_view body = hasParameters ? std::string_view() : Trimmed(rest.substr(name.size()));
    Macro& macro = Macros[std::string(name)];
    macro.Body.assign(body);
    macro.HasParameters = hasParameters;
}

void ConfigTextLexer::IncludeMember(const std::string& includingMember, std::string_view rest)
{
    const char close = rest.starts_with('"') ? '"' : rest.starts_with('<') ? '>' : '\0';
    const std::size_t end = close == '\0' ? std::string_view::npos : rest.find(close, 1);
    if (end == std::string_view::npos) {
        SkipInclude(std::string(rest), IncludeProblem::NotQuoted);
        return;
    }
    const std::string_view written = rest.substr(1, end - 1);
    const auto resolved = ResolveIncludeName(includingMember, written);
    if (!resolved) {
        SkipInclude(std::string(written), IncludeProblem::AboveTheRoot);
        return;
    }
    if (IncludeDepth >= MaxIncludeDepth) {
        SkipInclude(*resolved, IncludeProblem::TooDeep);
        return;
    }
    if (Reading != nullptr && !Reading->CountInclude()) {
        StopForReading();
        return;
    }
    auto text = Include(*resolved);
    if (Reading != nullptr && Reading->Stopped()) {
        StopForReading();
        return;
    }
    if (!text) {
        SkipInclude(*resolved, IncludeProblem::NoSuchMember);
        return;
    }
    text->resize(std::min(text->find('\0'), text->size()));
    if (!Spend(IncludeCost + text->size()))
        return;
    const std::string& member = Keep(*resolved);
    Sources.push_back({.Text = Keep(std::move(*text)), .Member = &member, .ConditionalsAtStart = Conditionals.size()});
    ++IncludeDepth;
}

// Each name is told once, however often the text includes it.
void ConfigTextLexer::SkipInclude(std::string name, IncludeProblem problem)
{
    if (SkippedNames.insert(name).second)
        Skipped.push_back({std::move(name), problem});
}

const std::string& ConfigTextLexer::Keep(std::string text)
{
    return Kept.emplace_back(std::move(text));
}

Token TokenLookahead::Next()
{
    if (!Peeked)
        return Lexer.Next();
    const Token token = *Peeked;
    Peeked.reset();
    return token;
}

const Token& TokenLookahead::Peek()
{
    if (!Peeked)
        Peeked = Lexer.Next();
    return *Peeked;
}

} // namespace archive

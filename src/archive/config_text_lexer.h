#pragma once

#include "archive/config_patches.h"
#include "archive/reading_budget.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace archive {

enum class TokenKind {
    End,  // the text and all its includes are read
    Stop, // the lexer gave up; StopReason says why
    Identifier,
    Word, // any other run of characters: numbers, unquoted values
    String,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Semicolon,
    Assign,
    PlusAssign,
    Comma,
    Colon,
    LeftParen,
    RightParen,
    MacroCall, // a use of a define with parameters, its arguments passed over
};

// PassedOver reads every directive line as a blank one: nothing is included, defined or left out.
enum class Directives { Followed, PassedOver };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string_view Text{}; // a string's text between its quotes, doubled quotes still doubled
    char Quote = 0;        // the quote character of a string
    bool SpaceBefore = false;
};

// Appends the token's text as a value holds it: a string without its quotes and with its doubled
// quotes made single.
void AppendTokenText(std::string& out, const Token& token);

// The member name that an include of includedName from includingMember stands for: '/' made
// '\\', relative names taken from the including member's folder, "." and ".." folded; a name
// that starts with a separator keeps one leading '\\'. Nothing when the name is empty or climbs
// above the root.
[[nodiscard("nothing means the include is skipped")]] std::optional<std::string>
ResolveIncludeName(std::string_view includingMember, std::string_view includedName);

// The tokens of a config text with its comments and directives done: includes read through the
// callback, defines replaced, the branches of #ifdef taken. Token texts stay valid as long as the
// lexer lives. Linear in the text read; every include and expansion is charged to one budget, and
// to the archive's reading when there is one, whose stop is looked at between includes and every
// few thousand tokens.
class ConfigTextLexer final {
public:
    explicit ConfigTextLexer(std::string_view text, const std::string& memberName, const IncludeReader& include,
                             Directives directives = Directives::Followed, ReadingBudget* reading = nullptr);

    [[nodiscard("a token is the only result")]] Token Next();

    // The member and line that the lexer has reached.
    [[nodiscard("the place is the only result")]] std::string Where() const;
    [[nodiscard("the place is the only result")]] TextPlace PlaceReached() const;
    // The line of that member, counted from 1; nothing once every text is read, which Where
    // calls the end of the text.
    [[nodiscard("the line is the only result")]] std::optional<std::size_t> LineReached() const;
    // Nothing until a Stop token.
    [[nodiscard("the fault is the only result")]] const std::optional<ConfigFault>& StopFault() const { return Stopped; }
    [[nodiscard("moved out")]] std::vector<SkippedInclude> TakeSkippedIncludes() { return std::move(Skipped); }

private:
    struct Macro {
        std::string Body;
        bool HasParameters = false;
        bool Expanding = false; // not replaced again within its own body, however deep
    };

    // Directives are only read with no define being expanded, so a Macro that a source
    // expands is never redefined or removed under it.
    struct Source {
        std::string_view Text;
        std::size_t Pos = 0;
        const std::string* Member = nullptr; // set for a member's text, unset for a define's body
        Macro* Expanded = nullptr;
        std::size_t ConditionalsAtStart = 0;
        bool AtLineStart = true;
    };

    struct Conditional {
        bool Taking = true;
        bool ParentTaking = true;
        bool BranchTaken = true;
        bool ElseSeen = false;
    };

    // Lets a map keyed by std::string be searched by a token's text without a copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    [[nodiscard]] const Source* InnermostFile() const;
    static bool SkipBlanks(Source& source);
    static Token ReadToken(Source& source);
    void PopSource();
    void Stop(ConfigFault fault, std::string_view why);
    void StopForReading();
    bool Spend(std::size_t bytes);
    [[nodiscard("false means stopped")]] bool Taking() const;
    bool Expand(Token& token);
    bool SkipArguments(std::string_view name);
    void SkipInclude(std::string name, IncludeProblem problem);
    void Directive(Source& source);
    void ConditionalDirective(std::string_view name, std::string_view rest);
    void Define(std::string_view rest);
    void IncludeMember(const std::string& includingMember, std::string_view rest);
    const std::string& Keep(std::string text);

    const IncludeReader& Include;
    ReadingBudget* Reading = nullptr;
    std::size_t TokensUntilLook = 0;
    Directives DirectiveHandling = Directives::Followed;
    std::vector<Source> Sources;
    std::deque<std::string> Kept; // included texts and their names, never moved
    std::unordered_map<std::string, Macro, NameHash, std::equal_to<>> Macros;
    std::vector<Conditional> Conditionals;
    std::vector<SkippedInclude> Skipped;
    std::unordered_set<std::string> SkippedNames;
    std::optional<ConfigFault> Stopped;
    std::string LineBuffer; // a directive line that had to be put together
    std::size_t Budget = 0;
    std::size_t Spent = 0;
    int IncludeDepth = 0;
    int MacroDepth = 0;
    bool PendingSpace = false;
};

// The lexer's tokens with one token of lookahead: a token seen with Peek is the one that Next
// gives after it.
class TokenLookahead final {
public:
    explicit TokenLookahead(ConfigTextLexer& lexer) : Lexer(lexer) {}

    [[nodiscard("a token is the only result")]] Token Next();
    [[nodiscard("a token is the only result")]] const Token& Peek();

private:
    ConfigTextLexer& Lexer;
    std::optional<Token> Peeked;
};

} // namespace archive

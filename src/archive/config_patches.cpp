#include "archive/config_patches.h"

#include "archive/config_text_lexer.h"
#include "platform/ascii_case.h"

#include <unordered_map>

namespace archive {

namespace {

// Where an entry stands decides what is kept of it.
enum class Level { Top, Patches, PatchClass };

bool IsNamePart(const Token& token)
{
    return token.Kind == TokenKind::Identifier || token.Kind == TokenKind::Word;
}

std::vector<std::string>* ArrayField(PatchClass* target, std::string_view name)
{
    if (target == nullptr)
        return nullptr;
    if (platform::SameIgnoringAsciiCase(name, "units"))
        return &target->Units;
    if (platform::SameIgnoringAsciiCase(name, "weapons"))
        return &target->Weapons;
    if (platform::SameIgnoringAsciiCase(name, "requiredaddons"))
        return &target->RequiredAddons;
    return nullptr;
}

std::string* ScalarField(PatchClass* target, std::string_view name)
{
    if (target == nullptr)
        return nullptr;
    if (platform::SameIgnoringAsciiCase(name, "requiredversion"))
        return &target->RequiredVersion;
    if (platform::SameIgnoringAsciiCase(name, "author"))
        return &target->Author;
    if (platform::SameIgnoringAsciiCase(name, "version"))
        return &target->Version;
    return nullptr;
}

// One pass over the tokens with one token of lookahead. Classes outside CfgPatches are passed
// over by counting braces; only CfgPatches and its classes are read entry by entry.
class PatchesParser final {
public:
    explicit PatchesParser(std::string_view text, const std::string& memberName, const IncludeReader& include,
                           ReadingBudget* reading)
        : Lexer(text, memberName, include, Directives::Followed, reading)
    {
    }

    ConfigPatches Read()
    {
        ConfigPatches result;
        if (!ReadBody(Level::Top, nullptr))
            result.StopReason = Stopped ? Stopped : Lexer.StopFault();
        for (std::size_t i = 0; i < Classes.size(); ++i) {
            if (!Deleted[i])
                result.Classes.push_back(std::move(Classes[i]));
        }
        result.SkippedIncludes = Lexer.TakeSkippedIncludes();
        return result;
    }

private:
    bool Stop(ConfigFault fault, std::string_view why)
    {
        if (!Stopped && !Lexer.StopFault())
            Stopped = TextFault(std::move(fault), why, Lexer.PlaceReached());
        return false;
    }

    bool Stop(ConfigFaultKind kind, std::string_view why) { return Stop(FaultOf(kind), why); }

    bool StopAt(const Token& token, ExpectedThing expected, const std::string& name = {})
    {
        ConfigFault fault = FaultOf(ConfigFaultKind::Unexpected, 0, name);
        fault.Expected = expected;
        const std::string shouldBe = " should be";
        if (token.Kind == TokenKind::End)
            return Stop(std::move(fault), "the text ends where " + ExpectedText(expected, name) + shouldBe);
        fault.Token = std::string(token.Text);
        const std::string why = "'" + *fault.Token + "' stands where " + ExpectedText(expected, name) + shouldBe;
        return Stop(std::move(fault), why);
    }

    static std::string ExpectedText(ExpectedThing expected, const std::string& name)
    {
        switch (expected) {
        case ExpectedThing::Entry: return "an entry";
        case ExpectedThing::ClassName: return "a class name";
        case ExpectedThing::BaseClassName: return "a base class name";
        case ExpectedThing::ClassBody: return "'{' or ';' after class " + name;
        case ExpectedThing::DeletedClassName: return "a class name after delete";
        case ExpectedThing::Assign: return "'=' after " + name;
        case ExpectedThing::ArrayBracket: return "']' after " + name + "[";
        case ExpectedThing::ArrayAssign: return "'=' or '+=' after " + name + "[]";
        case ExpectedThing::ArrayBrace: return "'{' after " + name + "[] =";
        case ExpectedThing::ArraySeparator: return "',' or '}' in an array";
        case ExpectedThing::Value: return "a value";
        }
        return {};
    }

    // The entries up to the '}' that closes the body, or up to the end of the text at the top.
    bool ReadBody(Level level, PatchClass* target)
    {
        for (;;) {
            const Token token = Tokens.Next();
            switch (token.Kind) {
            case TokenKind::End:
                return level == Level::Top || Stop(ConfigFaultKind::TextEndsInClass, "the text ends inside a class");
            case TokenKind::Stop: return false;
            case TokenKind::RightBrace: return level != Level::Top || Stop(ConfigFaultKind::StrayBrace, "a '}' closes no class");
            case TokenKind::Semicolon: break;
            case TokenKind::MacroCall:
                if (level != Level::PatchClass)
                    return Stop(ConfigFaultKind::DefineForClass, "a define with arguments stands where a class is expected");
                break;
            case TokenKind::Identifier:
                if (!ReadEntry(token, level, target))
                    return false;
                break;
            default: return StopAt(token, ExpectedThing::Entry);
            }
        }
    }

    bool ReadEntry(const Token& first, Level level, PatchClass* target)
    {
        if (platform::SameIgnoringAsciiCase(first.Text, "class"))
            return ReadClass(level);
        if (platform::SameIgnoringAsciiCase(first.Text, "delete"))
            return ReadDelete(level);
        if (platform::SameIgnoringAsciiCase(first.Text, "enum") && Tokens.Peek().Kind == TokenKind::LeftBrace)
            return ReadEnum();
        return ReadMember(ReadName(first), level == Level::PatchClass ? target : nullptr);
    }

    // A name goes on over adjacent words, so that "T-72" stays one name.
    std::string ReadName(const Token& first)
    {
        std::string name(first.Text);
        while (IsNamePart(Tokens.Peek()) && !Tokens.Peek().SpaceBefore)
            name.append(Tokens.Next().Text);
        return name;
    }

    bool ReadClass(Level level)
    {
        const Token nameToken = Tokens.Next();
        if (!IsNamePart(nameToken))
            return StopAt(nameToken, ExpectedThing::ClassName);
        const std::string name = ReadName(nameToken);
        Token after = Tokens.Next();
        const bool derived = after.Kind == TokenKind::Colon;
        if (derived) {
            const Token base = Tokens.Next();
            if (!IsNamePart(base))
                return StopAt(base, ExpectedThing::BaseClassName);
            (void)ReadName(base);
            after = Tokens.Next();
        }
        // "class X;" only declares X, but "class X: Base;" defines it with an empty body.
        if (after.Kind == TokenKind::Semicolon) {
            if (level == Level::Patches && derived)
                (void)Collect(name);
            return true;
        }
        if (after.Kind != TokenKind::LeftBrace)
            return StopAt(after, ExpectedThing::ClassBody, name);
        if (!ReadClassBody(level, name))
            return false;
        if (Tokens.Peek().Kind == TokenKind::Semicolon)
            (void)Tokens.Next();
        return true;
    }

    bool ReadClassBody(Level level, const std::string& name)
    {
        if (level == Level::Top && platform::SameIgnoringAsciiCase(name, "cfgpatches"))
            return ReadBody(Level::Patches, nullptr);
        if (level == Level::Patches)
            return ReadBody(Level::PatchClass, &Collect(name));
        return SkipBody();
    }

    bool SkipBody()
    {
        for (int depth = 1;;) {
            const Token token = Tokens.Next();
            if (token.Kind == TokenKind::LeftBrace)
                ++depth;
            else if (token.Kind == TokenKind::RightBrace && --depth == 0)
                return true;
            else if (token.Kind == TokenKind::End)
                return Stop(ConfigFaultKind::TextEndsInClass, "the text ends inside a class");
            else if (token.Kind == TokenKind::Stop)
                return false;
        }
    }

    // "enum { a = 1, b };" names constants; none of them is kept.
    bool ReadEnum()
    {
        (void)Tokens.Next();
        if (!SkipBody())
            return false;
        if (Tokens.Peek().Kind == TokenKind::Semicolon)
            (void)Tokens.Next();
        return true;
    }

    bool ReadDelete(Level level)
    {
        const Token nameToken = Tokens.Next();
        if (!IsNamePart(nameToken))
            return StopAt(nameToken, ExpectedThing::DeletedClassName);
        const std::string name = ReadName(nameToken);
        if (level == Level::Patches)
            Remove(name);
        return true;
    }

    bool ReadMember(const std::string& name, PatchClass* target)
    {
        const Token token = Tokens.Next();
        if (token.Kind == TokenKind::Assign)
            return ReadScalar(ScalarField(target, name));
        if (token.Kind != TokenKind::LeftBracket)
            return StopAt(token, ExpectedThing::Assign, name);
        if (const Token close = Tokens.Next(); close.Kind != TokenKind::RightBracket)
            return StopAt(close, ExpectedThing::ArrayBracket, name);
        const Token assign = Tokens.Next();
        if (assign.Kind != TokenKind::Assign && assign.Kind != TokenKind::PlusAssign)
            return StopAt(assign, ExpectedThing::ArrayAssign, name);
        if (const Token open = Tokens.Next(); open.Kind != TokenKind::LeftBrace)
            return StopAt(open, ExpectedThing::ArrayBrace, name);
        std::vector<std::string>* field = ArrayField(target, name);
        if (field != nullptr && assign.Kind == TokenKind::Assign)
            field->clear();
        // Some configs give the author as an array of names.
        const bool author = target != nullptr && platform::SameIgnoringAsciiCase(name, "author");
        std::vector<std::string> authors;
        if (!ReadArray(author ? &authors : field))
            return false;
        if (author)
            target->Author = Joined(authors);
        return true;
    }

    static std::string Joined(const std::vector<std::string>& items)
    {
        std::string joined;
        for (const std::string& item : items)
            joined += (joined.empty() ? "" : ", ") + item;
        return joined;
    }

    // Nested arrays are flattened into one list; empty elements are dropped.
    bool ReadArray(std::vector<std::string>* into)
    {
        std::string element;
        const auto flush = [&] {
            if (into != nullptr && !element.empty())
                into->push_back(std::move(element));
            element.clear();
        };
        for (int depth = 1; depth > 0;) {
            const Token token = Tokens.Next();
            switch (token.Kind) {
            case TokenKind::LeftBrace: ++depth; [[fallthrough]];
            case TokenKind::Comma: flush(); break;
            case TokenKind::RightBrace:
                flush();
                --depth;
                break;
            case TokenKind::MacroCall: break;
            case TokenKind::Stop: return false;
            case TokenKind::End:
            case TokenKind::Semicolon: return StopAt(token, ExpectedThing::ArraySeparator);
            default: Append(into != nullptr ? &element : nullptr, token);
            }
        }
        if (Tokens.Peek().Kind == TokenKind::Semicolon)
            (void)Tokens.Next();
        return true;
    }

    // A value runs to its ';', or to the '}' of its class when the ';' is missing.
    bool ReadScalar(std::string* into)
    {
        std::string value;
        for (;;) {
            const Token token = Tokens.Peek();
            switch (token.Kind) {
            case TokenKind::Semicolon: (void)Tokens.Next(); [[fallthrough]];
            case TokenKind::RightBrace:
                if (into != nullptr)
                    *into = std::move(value);
                return true;
            case TokenKind::Stop: return false;
            case TokenKind::End:
            case TokenKind::LeftBrace: return StopAt(Tokens.Next(), ExpectedThing::Value);
            case TokenKind::MacroCall: (void)Tokens.Next(); break;
            default: Append(into != nullptr ? &value : nullptr, Tokens.Next());
            }
        }
    }

    static void Append(std::string* out, const Token& token)
    {
        if (out == nullptr)
            return;
        if (token.SpaceBefore && !out->empty())
            *out += ' ';
        AppendTokenText(*out, token);
    }

    // A class named again (through a second CfgPatches or an include) adds to the first one: its
    // values replace those set before, as the game merges classes.
    PatchClass& Collect(const std::string& name)
    {
        const auto [found, added] = IndexByName.try_emplace(platform::AsciiLowered(name), Classes.size());
        if (added) {
            Classes.emplace_back().Name = name;
            Deleted.push_back(false);
        }
        return Classes[found->second];
    }

    void Remove(const std::string& name)
    {
        const auto found = IndexByName.find(platform::AsciiLowered(name));
        if (found == IndexByName.end())
            return;
        Deleted[found->second] = true;
        IndexByName.erase(found);
    }

    ConfigTextLexer Lexer;
    TokenLookahead Tokens{Lexer};
    std::vector<PatchClass> Classes;
    std::vector<bool> Deleted;
    std::unordered_map<std::string, std::size_t> IndexByName; // lowered name, index in Classes
    std::optional<ConfigFault> Stopped;
};

} // namespace

ConfigPatches ReadConfigPatches(std::string_view text, const std::string& memberName, const IncludeReader& include,
                                ReadingBudget* reading)
{
    return PatchesParser(text, memberName, include, reading).Read();
}

} // namespace archive

#include "game/vdf_reader.h"

#include "platform/ascii_case.h"

namespace game {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

enum class TokenKind { Text, Open, Close, End, Bad };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text;
};

class Reader final {
public:
    explicit Reader(std::string_view text) : Text(text) {}

    void ReadBlock(VdfNode& block, int depth, bool closedByBrace)
    {
        while (Problem.empty()) {
            Token key = Next();
            if (key.Kind == TokenKind::End) {
                if (closedByBrace)
                    Fail("the file ends inside a block");
                return;
            }
            if (key.Kind == TokenKind::Close) {
                if (!closedByBrace)
                    Fail("a \"}\" closes no block");
                return;
            }
            if (key.Kind != TokenKind::Text)
                return Fail(key.Kind == TokenKind::Bad ? "a quoted text is not closed" : "a block has no key");
            ReadValue(block, std::move(key.Text), depth);
        }
    }

    std::string Problem;

private:
    void ReadValue(VdfNode& block, std::string key, int depth)
    {
        Token value = Next();
        VdfNode node;
        node.Key = std::move(key);
        if (value.Kind == TokenKind::Text) {
            node.Value = std::move(value.Text);
        } else if (value.Kind == TokenKind::Open) {
            if (depth >= VdfMaxDepth)
                return Fail("blocks are nested too deeply");
            node.IsBlock = true;
            ReadBlock(node, depth + 1, true);
        } else {
            return Fail(value.Kind == TokenKind::Bad ? "a quoted text is not closed" : "a key has no value");
        }
        block.Children.push_back(std::move(node));
        SkipCondition();
    }

    // Steam may follow an entry with a platform condition such as [$WIN32]; it names no entry.
    void SkipCondition()
    {
        SkipSpaceAndComments();
        if (Position >= Text.size() || Text[Position] != '[')
            return;
        const auto end = Text.find(']', Position);
        Position = end == std::string_view::npos ? Text.size() : end + 1;
    }

    void SkipSpaceAndComments()
    {
        while (Position < Text.size()) {
            if (IsSpace(Text[Position])) {
                ++Position;
            } else if (Text.substr(Position, 2) == "//") {
                const auto end = Text.find('\n', Position);
                Position = end == std::string_view::npos ? Text.size() : end + 1;
            } else {
                return;
            }
        }
    }

    Token Next()
    {
        SkipSpaceAndComments();
        if (Position >= Text.size())
            return {TokenKind::End, {}};
        const char c = Text[Position];
        if (c == '{' || c == '}') {
            ++Position;
            return {c == '{' ? TokenKind::Open : TokenKind::Close, {}};
        }
        if (c == '"')
            return Quoted();
        return Bare();
    }

    Token Quoted()
    {
        ++Position;
        std::string text;
        while (Position < Text.size()) {
            const char c = Text[Position++];
            if (c == '"')
                return {TokenKind::Text, std::move(text)};
            if (c == '\\' && Position < Text.size()) {
                const char escaped = Text[Position++];
                text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                continue;
            }
            text += c;
        }
        return {TokenKind::Bad, {}};
    }

    Token Bare()
    {
        const std::size_t start = Position;
        while (Position < Text.size() && !IsSpace(Text[Position]) && Text[Position] != '"' && Text[Position] != '{'
               && Text[Position] != '}')
            ++Position;
        return {TokenKind::Text, std::string(Text.substr(start, Position - start))};
    }

    void Fail(const char* what)
    {
        if (Problem.empty())
            Problem = std::string(what) + " (byte " + std::to_string(Position) + ")";
    }

    std::string_view Text;
    std::size_t Position = 0;
};

} // namespace

const VdfNode* VdfNode::Find(std::string_view key) const
{
    for (const VdfNode& child : Children) {
        if (platform::SameIgnoringAsciiCase(child.Key, key))
            return &child;
    }
    return nullptr;
}

VdfDocument ParseVdf(std::string_view text)
{
    VdfDocument document;
    document.Root.IsBlock = true;
    Reader reader(text);
    reader.ReadBlock(document.Root, 0, false);
    if (!reader.Problem.empty())
        document.Problem = platform::Failure(std::move(reader.Problem));
    return document;
}

} // namespace game

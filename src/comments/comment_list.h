#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace comments {

// The entries of a comment file, raw bytes in file order. A DKM-Mod entry is the base name
// directly followed by the comment; a Brimvale entry is the base name, one 0x00 byte, the comment.
//
// Entries lie back to back in one buffer with only their ends beside them: a file of short
// entries (a DKM-Mod file of nothing but marks holds one per two bytes) would otherwise take tens
// of bytes per entry, many times the file.
class CommentList final {
public:
    class const_iterator final {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const CommentList* list, std::size_t index) : List(list), Index(index) {}

        std::string_view operator*() const { return (*List)[Index]; }
        std::string_view operator[](difference_type offset) const { return *(*this + offset); }
        const_iterator& operator++() { ++Index; return *this; }
        const_iterator operator++(int) { auto was = *this; ++Index; return was; }
        const_iterator& operator--() { --Index; return *this; }
        const_iterator operator--(int) { auto was = *this; --Index; return was; }
        const_iterator& operator+=(difference_type offset) { Index += offset; return *this; }
        const_iterator& operator-=(difference_type offset) { Index -= offset; return *this; }
        friend const_iterator operator+(const_iterator at, difference_type offset) { return at += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator at) { return at += offset; }
        friend const_iterator operator-(const_iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const_iterator a, const_iterator b)
        {
            return static_cast<difference_type>(a.Index) - static_cast<difference_type>(b.Index);
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.Index == b.Index; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.Index <=> b.Index; }

        std::size_t index() const { return Index; }

    private:
        const CommentList* List = nullptr;
        std::size_t Index = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    CommentList() = default;
    CommentList(std::initializer_list<std::string_view> entries);

    std::size_t size() const { return Ends.size(); }
    bool empty() const { return Ends.empty(); }
    std::string_view operator[](std::size_t index) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for this many entries of this many bytes in all, so that a list read from a file takes
    // no more than it holds.
    void reserve(std::size_t entries, std::size_t bytes);
    void push_back(std::string_view entry);
    // Adds to the end of the last entry.
    void append_to_back(std::string_view bytes);
    void erase(std::size_t index);
    void clear();

    friend bool operator==(const CommentList& a, const CommentList& b)
    {
        return a.Ends == b.Ends && a.Bytes == b.Bytes;
    }

private:
    std::size_t BeginOf(std::size_t index) const { return index == 0 ? 0 : Ends[index - 1]; }
    static void CheckRoomFor(std::size_t bytes);

    std::string Bytes;
    // A comment file is at most some tens of megabytes, so 32-bit ends halve their room.
    std::vector<std::uint32_t> Ends;
};

} // namespace comments

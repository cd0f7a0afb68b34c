/*
 * Keeps the entries as one byte buffer plus the offset at which each ends, so an entry begins
 * where the one before it ended. Adding and erasing change both together, and a view from
 * operator[] points into the buffer, so such a change can leave it dangling.
 */
#include "comments/comment_list.h"

#include <limits>
#include <stdexcept>

namespace comments {

CommentList::CommentList(std::initializer_list<std::string_view> entries)
{
    for (const std::string_view entry : entries)
        push_back(entry);
}

std::string_view CommentList::operator[](std::size_t index) const
{
    const std::size_t begin = BeginOf(index);
    return std::string_view(Bytes).substr(begin, Ends[index] - begin);
}

void CommentList::reserve(std::size_t entries, std::size_t bytes)
{
    Ends.reserve(entries);
    Bytes.reserve(bytes);
}

void CommentList::CheckRoomFor(std::size_t bytes)
{
    if (bytes > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("The comments take more than 4 GB.");
}

void CommentList::push_back(std::string_view entry)
{
    // Checked before anything changes, so a refused entry leaves the list as it was.
    CheckRoomFor(Bytes.size() + entry.size());
    Bytes.append(entry);
    Ends.push_back(static_cast<std::uint32_t>(Bytes.size()));
}

// The list must already hold an entry.
void CommentList::append_to_back(std::string_view bytes)
{
    CheckRoomFor(Bytes.size() + bytes.size());
    Bytes.append(bytes);
    Ends.back() = static_cast<std::uint32_t>(Bytes.size());
}

void CommentList::erase(std::size_t index)
{
    const std::size_t begin = BeginOf(index);
    const std::uint32_t length = Ends[index] - static_cast<std::uint32_t>(begin);
    Bytes.erase(begin, length);
    Ends.erase(Ends.begin() + static_cast<std::ptrdiff_t>(index));
    // Ends 2, 5, 6 without entry 1 become 2, 3.
    for (std::size_t later = index; later < Ends.size(); ++later)
        Ends[later] -= length;
}

void CommentList::clear()
{
    Bytes.clear();
    Ends.clear();
}

} // namespace comments

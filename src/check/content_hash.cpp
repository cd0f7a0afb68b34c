#include "check/content_hash.h"

#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

namespace check {

namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 20;

} // namespace

platform::Result<std::uint64_t> HashFileContent(const std::string& path, std::stop_token stop)
{
    std::ifstream file;
    // The blocks are large already; a second buffer would only copy them.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    errno = 0;
    file.open(path, std::ios::in | std::ios::binary);
    if (!file)
        return platform::Failure(path + ": " + (errno != 0 ? std::generic_category().message(errno) : "it cannot be opened"));
    const auto block = std::make_unique_for_overwrite<char[]>(BlockSize);
    std::uint64_t hash = 0xCBF29CE484222325;
    for (;;) {
        if (stop.stop_requested())
            return platform::Cancellation();
        file.read(block.get(), static_cast<std::streamsize>(BlockSize));
        const auto got = static_cast<std::size_t>(file.gcount());
        for (std::size_t i = 0; i < got; ++i) {
            hash ^= static_cast<unsigned char>(block[i]);
            hash *= 0x100000001B3;
        }
        if (got < BlockSize)
            break;
    }
    if (file.bad())
        return platform::Failure(path + ": it could not be read to its end");
    return hash;
}

} // namespace check

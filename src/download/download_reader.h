#pragma once

#include "download/download_refusal.h"
#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace download {

// Said wherever a download would be read by a build that has no reader for them.
inline constexpr std::string_view NotInThisBuild = "reading .zip, .rar and .7z is not part of this build";

// Whether this build can read downloads at all.
[[nodiscard]] bool DownloadsReadable();

// True for a path whose name ends as a download does (".zip", ".rar", ".7z", ".tar" and its packed
// forms), letters in any case, as players' downloads are named.
[[nodiscard]] bool IsDownloadPath(std::string_view path);

enum class EntryKind {
    File,
    Folder,
    Link,    // a symbolic or a hard link: never followed or written
    Special, // a device, a pipe or a socket
};

// One entry as the download states it; nothing of it is trusted.
struct DownloadEntry {
    // The name as stored: UTF-8 where the format says so (7z, rar, zip's UTF-8 names), else the
    // bytes of whatever code page the packer used.
    std::string Name;
    EntryKind Kind = EntryKind::File;
    // The size that the entry claims, when it claims one.
    std::optional<std::uint64_t> StatedSize;
    bool Encrypted = false;
};

// Reads a download once from its start to its end, entry by entry, the data of each entry in
// pieces; nothing is written anywhere. The rest of the program sees this interface only.
class DownloadReader final {
public:
    [[nodiscard]] static platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> Open(const std::string& path);
    // The bytes must outlive the reader.
    [[nodiscard]] static platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> OpenBytes(std::string_view bytes);
    ~DownloadReader();
    DownloadReader(const DownloadReader&) = delete;
    DownloadReader& operator=(const DownloadReader&) = delete;

    // The next entry, nothing past the last one, or why the download cannot be read on.
    [[nodiscard]] platform::Result<std::optional<DownloadEntry>, DownloadRefusal> Next();

    // The next piece of the current entry's data, empty at its end. The view lasts until the
    // next call.
    [[nodiscard]] platform::Result<std::string_view, DownloadRefusal> Read();

    // The bytes of the download itself taken in so far, for the ratio of unpacked to packed.
    [[nodiscard]] std::uint64_t PackedBytesRead() const;

    struct State;

private:
    explicit DownloadReader(std::unique_ptr<State> state);
    std::unique_ptr<State> Impl;
};

} // namespace download

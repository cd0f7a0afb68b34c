#include "platform/trash.h"

#include "platform/file_system.h"
#include "platform/windows_support.h"

#include <shellapi.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

std::string DriveRootOf(const std::string& path)
{
    char full[MAX_PATH] = {};
    if (::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0)
        return {};
    char root[MAX_PATH] = {};
    if (!::GetVolumePathNameA(full, root, MAX_PATH))
        return {};
    return root;
}

std::wstring WideOf(const std::string& text)
{
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The original path that a Recycle Bin note ("$I..." file) gives: version 1 holds it in 260
// characters, version 2 with its length first. Both begin with the version, the size and the time.
std::wstring OriginalPathOf(const std::string& bytes)
{
    constexpr std::size_t Header = 24;
    if (bytes.size() < Header + 4)
        return {};
    std::uint64_t version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    std::size_t start = Header;
    std::size_t characters = (bytes.size() - Header) / 2;
    if (version == 2) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + Header, sizeof length);
        start += 4;
        characters = std::min<std::size_t>(length, (bytes.size() - start) / 2);
    }
    std::wstring path(characters, L'\0');
    std::memcpy(path.data(), bytes.data() + start, characters * 2);
    return path.substr(0, path.find(L'\0'));
}

std::int64_t DeletionTimeOf(const std::string& bytes)
{
    std::int64_t time = 0;
    if (bytes.size() >= 24)
        std::memcpy(&time, bytes.data() + 16, sizeof time);
    return time;
}

} // namespace

Result<TrashPlace> TakeTrashPlace(const std::string& path)
{
    const std::string root = DriveRootOf(path);
    SHQUERYRBINFO info {};
    info.cbSize = sizeof info;
    // A drive without a Recycle Bin would have the shell delete the file for good.
    if (root.empty() || ::SHQueryRecycleBinA(root.c_str(), &info) != S_OK)
        return NotFound("the drive has no Recycle Bin");
    return TrashPlace{root, {}};
}

Status TrashReaches(const std::string& folder)
{
    auto place = TakeTrashPlace(folder);
    if (!place)
        return std::move(place).error();
    return Success();
}

Status MoveIntoTrash(const std::string& path, const TrashPlace&)
{
    char full[MAX_PATH] = {};
    if (::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0)
        return Failure(LastErrorText());
    std::string from(full);
    from.append(2, '\0');
    SHFILEOPSTRUCTA operation {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    if (::SHFileOperationA(&operation) != 0 || operation.fAnyOperationsAborted)
        return Failure("the file could not be moved to the Recycle Bin");
    return Success();
}

void ReleaseTrashPlace(const TrashPlace&) {}

// The Recycle Bin names its files itself, so the newest one that came from the path is found
// among the notes of the drive's bin.
Status RestoreFromTrash(const TrashPlace& place, const std::string& path)
{
    char full[MAX_PATH] = {};
    if (::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0)
        return Failure(LastErrorText());
    const std::wstring wanted = WideOf(full);
    const std::string bin = place.File + "$Recycle.Bin\\";
    std::string bestNote;
    std::int64_t bestTime = 0;
    for (const auto& user : ListFolder(bin).Entries) {
        if (!user.IsFolder)
            continue;
        const std::string folder = bin + user.Name + "\\";
        for (const auto& entry : ListFolder(folder).Entries) {
            if (!entry.Name.starts_with("$I"))
                continue;
            const auto note = ReadFileBytes(folder + entry.Name, 1 << 16);
            if (!note || _wcsicmp(OriginalPathOf(*note).c_str(), wanted.c_str()) != 0)
                continue;
            if (const std::int64_t time = DeletionTimeOf(*note); bestNote.empty() || time > bestTime) {
                bestNote = folder + entry.Name;
                bestTime = time;
            }
        }
    }
    if (bestNote.empty())
        return NotFound("it is no longer in the Recycle Bin");
    const std::size_t nameAt = bestNote.rfind('\\') + 1;
    const std::string file = bestNote.substr(0, nameAt) + "$R" + bestNote.substr(nameAt + 2);
    if (auto moved = RenameNoReplace(file, path); !moved)
        return moved;
    ::DeleteFileA(bestNote.c_str());
    return Success();
}

bool IsInTrash(const TrashPlace&)
{
    return true;
}

} // namespace platform

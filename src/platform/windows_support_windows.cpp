#include "platform/windows_support.h"

#include <random>

namespace platform {

std::string SystemErrorText(DWORD error)
{
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "system error " + std::to_string(error);
    std::string text(buffer, length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::string LastErrorText()
{
    return SystemErrorText(::GetLastError());
}

Status CheckWritableTarget(const std::string& target)
{
    const DWORD attributes = ::GetFileAttributesA(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Success();
    // What opening a folder as a file for writing gives.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Failure(SystemErrorText(ERROR_ACCESS_DENIED));
    const Handle probe(::CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
    return probe.IsOpen() ? Success() : Failure(LastErrorText());
}

Result<FileBeside> CreateFileBeside(const std::string& target)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device {}());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short name of its own, as the target's name plus a suffix could pass the system's limit.
        std::string path = target.substr(0, target.find_last_of("\\/") + 1) + "~brimvale-";
        for (int i = 0; i < 6; ++i)
            path += Letters[pick(random)];
        path += ".tmp";
        const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                          nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return FileBeside {std::move(path), file};
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return Failure(LastErrorText());
    }
    return Failure(SystemErrorText(ERROR_FILE_EXISTS));
}

} // namespace platform

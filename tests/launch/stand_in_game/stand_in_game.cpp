// Stands in for the game's Windows program in the tests: writes down, in UTF-8, its own path,
// the folder it was started in, WINEPREFIX and each argument as the C runtime splits its
// command line, one "key=value" line each, into the file that BRIMVALE_STAND_IN_RECORD names,
// whole or not at all, and ends.

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring Variable(const wchar_t* name)
{
    wchar_t value[32768];
    const DWORD length = ::GetEnvironmentVariableW(name, value, 32768);
    return length > 0 && length < 32768 ? std::wstring(value, length) : std::wstring();
}

} // namespace

int main()
{
    const std::wstring record = Variable(L"BRIMVALE_STAND_IN_RECORD");
    if (record.empty())
        return 2;
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    wchar_t folder[MAX_PATH];
    const DWORD folderLength = ::GetCurrentDirectoryW(MAX_PATH, folder);

    std::string text = "program=" + Utf8(count > 0 ? arguments[0] : L"") + "\n";
    text += "folder=" + Utf8(std::wstring(folder, folderLength)) + "\n";
    text += "WINEPREFIX=" + Utf8(Variable(L"WINEPREFIX")) + "\n";
    for (int i = 1; i < count; ++i)
        text += "argument=" + Utf8(arguments[i]) + "\n";
    ::LocalFree(arguments);

    const std::wstring part = record + L".part";
    const HANDLE file = ::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL wrote = ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    if (!wrote || !::MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING))
        return 1;
    return 0;
}

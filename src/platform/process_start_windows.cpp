#include "platform/process_start.h"

#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/windows_support.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

// Names and texts are in the system's ANSI code page, as every other file name here.
std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

// One argument as the C runtime's parser (CommandLineToArgvW) reads it back whole: in quotes
// when it holds a blank or a quote, each quote escaped, and the backslashes before a quote or
// the closing quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument)
{
    if (!line.empty())
        line += L' ';
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// Our environment with each given variable set over it, as the block CreateProcessW takes.
std::wstring EnvironmentBlock(const ProcessStart& start)
{
    std::vector<std::wstring> names;
    for (const auto& variable : start.Environment)
        names.push_back(Wide(variable.first));
    std::wstring block;
    wchar_t* strings = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        // Entries such as "=C:=C:\\" name no variable and stay.
        const std::size_t equals = text.find(L'=', 1);
        const std::wstring name = text.substr(0, equals);
        if (std::ranges::none_of(names, [&](const std::wstring& n) { return SameName(n, name); }))
            block += text + L'\0';
    }
    if (strings != nullptr)
        ::FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : start.Environment)
        block += Wide(name) + L'=' + Wide(value) + L'\0';
    block += L'\0';
    return block;
}

} // namespace

Status CheckRunnable(const std::string& program)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(program).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return NotFound("the program was not found: " + program);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Failure("the program is not a file: " + program);
    return Success();
}

Result<std::string> FindOnSearchPath(const std::string& name)
{
    const std::string path = EnvironmentValue("PATH").value_or("");
    const std::string withExtension = FileExtension(name).empty() ? name + ".exe" : name;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(';', start), path.size());
        if (end > start) {
            const std::string candidate = WithTrailingSeparator(path.substr(start, end - start)) + withExtension;
            if (CheckRunnable(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return NotFound(name + " is not on the search path (PATH)");
}

Status StartProcess(const ProcessStart& start)
{
    if (Status runnable = CheckRunnable(start.Program); !runnable)
        return runnable;
    const std::wstring folder = Wide(start.WorkingFolder);
    const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES || (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return NotFound("the working folder was not found: " + start.WorkingFolder);

    const std::wstring program = Wide(start.Program);
    std::wstring line;
    AppendQuoted(line, program);
    for (const std::string& argument : start.Arguments)
        AppendQuoted(line, Wide(argument));
    std::wstring environment = EnvironmentBlock(start);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The game gets none of our handles and no console of ours, and runs on after we end.
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                          CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS, environment.data(), folder.c_str(), &startup,
                          &started))
        return Failure("the program could not be started: " + start.Program + ": " + LastErrorText());
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return Success();
}

} // namespace platform

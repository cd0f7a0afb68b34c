#include "platform/environment.h"

#include <windows.h>

namespace platform {

std::optional<std::string> EnvironmentValue(const std::string& name)
{
    // The value can change between the call that measures it and the one that reads it.
    std::string value(MAX_PATH, '\0');
    for (;;) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length = ::GetEnvironmentVariableA(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                return std::nullopt;
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        value.resize(length);
    }
}

unsigned long ThisProcessId()
{
    return ::GetCurrentProcessId();
}

} // namespace platform

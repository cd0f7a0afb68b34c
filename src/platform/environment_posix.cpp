#include "platform/environment.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

std::optional<std::string> EnvironmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

unsigned long ThisProcessId()
{
    return static_cast<unsigned long>(::getpid());
}

} // namespace platform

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

std::optional<std::string> XdgBaseFolder(const std::string& variable, const std::string& belowHome)
{
    if (const auto own = EnvironmentValue(variable); own && own->starts_with('/'))
        return *own;
    if (const auto home = EnvironmentValue("HOME"); home && !home->empty())
        return *home + belowHome;
    return std::nullopt;
}

unsigned long ThisProcessId()
{
    return static_cast<unsigned long>(::getpid());
}

} // namespace platform

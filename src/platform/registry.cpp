#include "platform/registry.h"

#include <stdexcept>

namespace platform {

ReasonError SettingUnwritable(const std::string& name)
{
    return ReasonError({ReasonKind::SettingUnwritable, "Failed to set data for '" + name + "'", {name}});
}

std::string Registry::ReadString(const std::string& name)
{
    Result<std::string> text = ReadText(name);
    if (!text)
        throw ReasonError(text.error());
    return std::move(*text);
}

bool Registry::ReadBool(const std::string& name)
{
    const Result<bool> truth = ReadTruth(name);
    if (!truth)
        throw ReasonError(truth.error());
    return *truth;
}

} // namespace platform

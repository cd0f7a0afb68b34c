#include "front/error_guard.h"

namespace front {

std::string ErrorText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

std::string UnlistedFolderText(const std::string& folder, const platform::Reason& problem)
{
    return "Cannot read folder " + folder + ": " + problem.Text;
}

} // namespace front

#include "platform/replacement_file.h"

namespace platform {

Status ReplaceFileContents(const std::string& target, std::string_view bytes)
{
    ReplacementFile file(target);
    if (auto opened = file.Open(); !opened)
        return opened;
    return file.Commit(bytes);
}

} // namespace platform

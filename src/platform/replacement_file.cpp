#include "platform/replacement_file.h"

#include "platform/file_system.h"

namespace platform {

Status ReplacementFile::CommitNew()
{
    if (TempPath.empty())
        return Failure("the file was not written");
    auto renamed = RenameNoReplace(TempPath, Target);
    if (renamed)
        TempPath.clear();
    return renamed;
}

Status ReplaceFileContents(const std::string& target, std::string_view bytes)
{
    ReplacementFile file(target);
    if (auto opened = file.Open(); !opened)
        return opened;
    return file.Commit(bytes);
}

} // namespace platform

#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testing_support {

// The names a folder holds, read without the code under test, so that a stray temporary file shows.
inline std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace testing_support
